#pragma once
// TruckUpgradeBonusPurchase: a modifier on one truck characteristic while the purchase is active.
#include "economy/TruckCharacteristicType.h"
#include "monetization/CalculationMethod.h"
#include "monetization/PurchaseContentData.h"

namespace game {

class TruckUpgradeBonusPurchase final : public PurchaseContentData {
public:
    TruckCharacteristicType TruckCharacteristic = TruckCharacteristicType::NONE;
    CalculationMethod Method = CalculationMethod::MULTIPLY;
    float BonusValue = 0;
    bool MultiplyBonusValueAndPurchaseCount = false;

    void ApplyPurchase(PurchaseActionArgs& args) override;
    void WithdrawPurchase(PurchaseActionArgs& args) override;
    const char* KindName() const override { return "TruckUpgradeBonusPurchase"; }
};

}  // namespace game
