#pragma once
// BonusResourcePurchase: a resource pack that grows with the truck: its amount is multiplied by
// the average next upgrade price of storage, collecting speed, maximum speed and radius.
#include "monetization/ResourcePurchase.h"

namespace game {

class BonusResourcePurchase final : public ResourcePurchase {
public:
    const char* KindName() const override { return "BonusResourcePurchase"; }
    double GetAmount(const PurchaseActionArgs& args) const override;
    // 1 without a player truck to measure.
    static double ResourceCoefficient(const PurchaseActionArgs& args);
};

}  // namespace game
