#pragma once
// BonusPurchase: experience or money modifiers, the quick-sell button, a one-time sale of the
// load, or cleaning the last visited spawner at once.
#include "monetization/BonusType.h"
#include "monetization/CalculationMethod.h"
#include "monetization/PurchaseContentData.h"

namespace game {

class BonusPurchase final : public PurchaseContentData {
public:
    BonusType Type = BonusType::EXP_MOD;
    CalculationMethod Method = CalculationMethod::MULTIPLY;
    float BonusValue = 0;
    bool MultiplyBonusValueAndPurchaseCount = false;

    void ApplyPurchase(PurchaseActionArgs& args) override;
    void WithdrawPurchase(PurchaseActionArgs& args) override;
    const char* KindName() const override { return "BonusPurchase"; }

private:
    void RemoveModifier(PurchaseActionArgs& args);
};

}  // namespace game
