/*
 * Installs a bonus on one truck characteristic as a modifier and takes it off again. The
 * ActiveModifiers map, passed in with the arguments, remembers the installed modifier under this
 * object's address, so the same object has to apply and withdraw the bonus.
 */
#include "monetization/TruckUpgradeBonusPurchase.h"

#include "economy/TruckCharacteristicsManager.h"
#include "monetization/IPurchaseData.h"
#include "monetization/PurchaseActionArgs.h"
#include "truck/PlayerInstanceController.h"

#include <stdexcept>

namespace game {

void TruckUpgradeBonusPurchase::ApplyPurchase(PurchaseActionArgs& args) {
    if (!args.PlayerInstanceController || !args.ActiveModifiers) throw std::runtime_error("No player truck for a truck bonus");
    auto& modifiers = args.PlayerInstanceController->TruckCharacteristicManager().Modifiers();
    const int key = static_cast<int>(TruckCharacteristic);
    auto& active = *args.ActiveModifiers;
    // Applying again replaces the earlier modifier, so repeated purchases do not stack.
    if (auto it = active.find(this); it != active.end()) {
        modifiers.RemoveModifier(it->second, key);
        active.erase(it);
    }
    double value = BonusValue;
    // With a BonusValue of 0.1 and a purchase count of 3 the modifier gets 0.3, which covers all
    // three purchases because the old one was removed above.
    if (MultiplyBonusValueAndPurchaseCount && args.Purchase) value *= static_cast<double>(args.Purchase->PurchaseCount());
    Modifier* installed = nullptr;
    if (Method == CalculationMethod::ADD)
        installed = modifiers.SetConstantModifier(this, key, value);
    else if (Method == CalculationMethod::MULTIPLY)
        installed = modifiers.SetVariableModifier(this, key, value);
    else
        throw std::invalid_argument("Incorrect calculation type.");
    active[this] = installed;
}

void TruckUpgradeBonusPurchase::WithdrawPurchase(PurchaseActionArgs& args) {
    if (!args.ActiveModifiers) throw std::runtime_error("Bonus is not activated");
    auto& active = *args.ActiveModifiers;
    auto it = active.find(this);
    if (it == active.end()) throw std::runtime_error("Bonus is not activated");
    // Without a player there is no modifier list to reach, but the record is still erased below.
    if (args.PlayerInstanceController)
        args.PlayerInstanceController->TruckCharacteristicManager().Modifiers().RemoveModifier(
            it->second, static_cast<int>(TruckCharacteristic));
    active.erase(it);
}

}  // namespace game
