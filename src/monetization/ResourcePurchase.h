#pragma once
// ResourcePurchase: grants an amount of money, gold, ad keys or experience.
#include "economy/GameResourcesType.h"
#include "monetization/PurchaseContentData.h"

#include <cstdint>

namespace game {

class ResourcePurchase : public PurchaseContentData {
public:
    GameResourcesType ResourceType = GameResourcesType::MONEY;
    double Amount = 0;  // whole for a plain pack; a bonus pack may pay a fraction of its price

    void ApplyPurchase(PurchaseActionArgs& args) override;
    void WithdrawPurchase(PurchaseActionArgs& args) override;
    // "<resource> x<amount in the short format>".
    std::string GetDescription(PurchaseActionArgs& args) const override;
    const char* KindName() const override { return "ResourcePurchase"; }
    virtual double GetAmount(const PurchaseActionArgs& args) const;
};

// The resource's name as the player reads it.
const char* ResourceDisplayName(GameResourcesType type);

}  // namespace game
