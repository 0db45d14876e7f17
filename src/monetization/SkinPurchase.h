#pragma once
// SkinPurchase: paints the player's truck; withdrawing puts the default paint back.
#include "monetization/PurchaseContentData.h"
#include "truck/TruckSkinType.h"

namespace game {

class SkinPurchase final : public PurchaseContentData {
public:
    TruckSkinType SkinType = TruckSkinType::DEFAULT;

    void ApplyPurchase(PurchaseActionArgs& args) override;
    void WithdrawPurchase(PurchaseActionArgs& args) override;
    const char* KindName() const override { return "SkinPurchase"; }
};

}  // namespace game
