#pragma once
// FreezeBotsPurchase: stops the truck bots while the purchase is active.
#include "monetization/PurchaseContentData.h"

namespace game {

class FreezeBotsPurchase final : public PurchaseContentData {
public:
    void ApplyPurchase(PurchaseActionArgs& args) override;
    void WithdrawPurchase(PurchaseActionArgs& args) override;
    const char* KindName() const override { return "FreezeBotsPurchase"; }
};

}  // namespace game
