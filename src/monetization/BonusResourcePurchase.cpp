/*
 * Multiplies the authored amount by the mean price of the truck's next upgrades, read afresh at
 * each call, so the same pack pays more as upgrades get dearer.
 */
#include "monetization/BonusResourcePurchase.h"

#include "economy/TruckCharacteristicsManager.h"
#include "monetization/PurchaseActionArgs.h"
#include "truck/PlayerInstanceController.h"

#include <cmath>

namespace game {

double BonusResourcePurchase::GetAmount(const PurchaseActionArgs& args) const {
    return static_cast<double>(Amount) * ResourceCoefficient(args);
}

double BonusResourcePurchase::ResourceCoefficient(const PurchaseActionArgs& args) {
    if (!args.PlayerInstanceController) return 1.0;
    auto& manager = args.PlayerInstanceController->TruckCharacteristicManager();
    double sum = 0;
    int count = 0;
    for (auto type : {TruckCharacteristicType::STORAGE_VOLUME, TruckCharacteristicType::COLLECTING_PER_SECOND,
                      TruckCharacteristicType::MAX_SPEED, TruckCharacteristicType::COLLECTING_RADIUS_MULTIPLIER}) {
        double price = manager.GetNextUpgradePrice(type);
        if (!std::isfinite(price) || price <= 0) continue;  // a line at its top counts no further
        sum += price;
        ++count;
    }
    // Prices of 100, 200 and 300 with the fourth line at its top give 600 / 3 = 200, so an Amount
    // of 5 pays 1000. With no line left to upgrade the amount stays as authored.
    return count > 0 ? sum / count : 1.0;
}

}  // namespace game
