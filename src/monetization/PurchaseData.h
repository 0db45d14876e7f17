#pragma once
// PurchaseData: one authored purchase of the catalogue (assets/monetization/purchases.json):
// price, limits, cooldown, duration and its contents in order.
#include "economy/GameResourcesType.h"
#include "monetization/PurchaseContentData.h"
#include "monetization/PurchaseId.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

struct PurchaseData {
    PurchaseId ID = PurchaseId::NONE;
    std::string Sku;               // the store's identifier; unique and never empty
    std::string Title;             // shown where the purchase is named
    std::string Image, ImageMini;  // sprite names
    GameResourcesType PriceType = GameResourcesType::NONE;
    double Price = 0;            // for AD, 0 grants without an advert
    std::string RealMoneyPrice;  // the price text of REAL_MONEY purchases ("$1.99")
    bool IsPriceRising = false;
    float PriceCoefficient = 1;     // growth step of a rising price
    bool HasPurchaseLimit = false;  // enables the three checks below
    bool OnePurchasePerDay = false;
    bool HasTimeBetweenPurchase = false;
    float TimeBetweenPurchase = 0;    // seconds
    std::int64_t PurchaseLimit = -1;  // 0 or less: no limit
    float TimeBeforeWithdraw = -1;    // seconds; below 0: permanent
    bool NeedToRestoreInNewSession = false;
    bool NeedToShowIndicator = false;
    std::vector<std::unique_ptr<PurchaseContentData>> PurchaseContent;

    template <typename T>
    T* GetPurchaseContent() const {
        for (const auto& c : PurchaseContent)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    void ApplyPurchase(PurchaseActionArgs& args) const;
    void WithdrawPurchase(PurchaseActionArgs& args) const;
    std::string GetDescription(PurchaseActionArgs& args) const;
};

}  // namespace game
