/*
 * Carries out one bonus when a purchase is applied and undoes it when the purchase is withdrawn,
 * choosing the effect by Type. Lasting experience and money modifiers are created in the matching
 * service's handler and remembered in the ActiveModifiers map of the arguments, keyed by this
 * object, so that RemoveModifier can find them again. The quick-sell button is simply shown and
 * hidden. The one-time sale and the spawner cleaning act at once and leave no record to withdraw.
 */
#include "monetization/BonusPurchase.h"

#include "economy/IExperienceService.h"
#include "economy/IPlayerResourceService.h"
#include "engine/base/Log.h"
#include "monetization/IPurchaseData.h"
#include "monetization/ITrashSellingButton.h"
#include "monetization/PurchaseActionArgs.h"
#include "truck/PlayerInstanceController.h"
#include "truck/SpawnerCleaner.h"

#include <stdexcept>

namespace game {

namespace {
// Builds the exception without throwing it, so the caller writes the throw; a missing purchase is
// named "?".
std::runtime_error NotDefined(const PurchaseActionArgs& args) {
    std::string id = args.Purchase ? std::string(ToString(args.Purchase->Id())) : "?";
    return std::runtime_error("Implementation for " + id + " not defined");
}
}  // namespace

void BonusPurchase::ApplyPurchase(PurchaseActionArgs& args) {
    double value = BonusValue;
    // Scales with the purchase count when asked to: a BonusValue of 2 with a count of 3 gives 6.
    // Without a purchase the plain value is used.
    if (MultiplyBonusValueAndPurchaseCount && args.Purchase) value *= static_cast<double>(args.Purchase->PurchaseCount());
    switch (Type) {
        case BonusType::EXP_MOD: {
            if (!args.ExperienceService || !args.ActiveModifiers) throw std::runtime_error("No experience service for a bonus");
            // Applying again replaces the modifier instead of stacking a second one. The old one
            // has to go first, because the map holds one entry per bonus and overwriting it would
            // lose the pointer needed for removal.
            RemoveModifier(args);
            auto& handler = args.ExperienceService->Modifiers();
            Modifier* m = nullptr;
            if (Method == CalculationMethod::ADD)
                m = handler.SetConstantModifier(this, value);
            else if (Method == CalculationMethod::MULTIPLY)
                m = handler.SetVariableModifier(this, value);
            // A Method that is neither ADD nor MULTIPLY leaves m null, and then nothing is
            // recorded.
            if (m) (*args.ActiveModifiers)[this] = m;
            return;
        }
        case BonusType::MONEY_MOD: {
            if (!args.PlayerResourceService || !args.ActiveModifiers) throw std::runtime_error("No resource service for a bonus");
            RemoveModifier(args);
            auto& handler = args.PlayerResourceService->Modifiers();
            // Resource modifiers are kept per resource, so RemoveModifier must pass the same MONEY
            // key.
            const int key = static_cast<int>(GameResourcesType::MONEY);
            Modifier* m = nullptr;
            if (Method == CalculationMethod::ADD)
                m = handler.SetConstantModifier(this, key, value);
            else if (Method == CalculationMethod::MULTIPLY)
                m = handler.SetVariableModifier(this, key, value);
            if (m) (*args.ActiveModifiers)[this] = m;
            return;
        }
        case BonusType::QUICK_SELL_BTN:
            if (args.TrashSellingButton)
                args.TrashSellingButton->Show();
            else
                engine::Log::Warning("[BonusPurchase] No quick-sell button on this screen");
            return;
        case BonusType::QUICK_SELL_ONE_TIME:
            if (args.TrashSellingButton)
                args.TrashSellingButton->SellTrash(false);
            else
                engine::Log::Warning("[BonusPurchase] No quick-sell button to sell the load with");
            return;
        case BonusType::INSTANT_SPAWNER_CLEANING: {
            CompositeSpawner* spawner =
                args.PlayerInstanceController ? args.PlayerInstanceController->LastVisitedSpawner() : nullptr;
            // Before the truck has entered any spawner there is nothing to clean.
            if (!spawner || !args.Cleaner) {
                engine::Log::Info("[BonusPurchase] No spawner visited yet: nothing to clean");
                return;
            }
            args.Cleaner->CleanSpawner(spawner);
            return;
        }
    }
    // The cases above all return, so only a Type without a case gets here.
    throw NotDefined(args);
}

void BonusPurchase::WithdrawPurchase(PurchaseActionArgs& args) {
    switch (Type) {
        case BonusType::QUICK_SELL_BTN:
            if (args.TrashSellingButton) args.TrashSellingButton->Hide();
            return;
        case BonusType::MONEY_MOD:
        case BonusType::EXP_MOD:
            RemoveModifier(args);
            return;
        default:
            // The one-time sale and the spawner cleaning also end here: withdrawing them throws,
            // so callers must expect an exception for these types.
            throw NotDefined(args);
    }
}

void BonusPurchase::RemoveModifier(PurchaseActionArgs& args) {
    if (!args.ActiveModifiers) return;
    auto& active = *args.ActiveModifiers;
    auto it = active.find(this);
    // Nothing applied, or already withdrawn: a repeated call does nothing.
    if (it == active.end()) return;
    if (Type == BonusType::EXP_MOD && args.ExperienceService) args.ExperienceService->Modifiers().RemoveModifier(it->second);
    if (Type == BonusType::MONEY_MOD && args.PlayerResourceService)
        args.PlayerResourceService->Modifiers().RemoveModifier(it->second, static_cast<int>(GameResourcesType::MONEY));
    // Erased last, since the calls above still read the modifier pointer through the iterator.
    active.erase(it);
}

}  // namespace game
