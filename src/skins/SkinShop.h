#pragma once
// SkinShop: the skin stands' view of the purchase controller (purchases by name, their skin, owning,
// buying, wearing).
#include "skins/ISkinShop.h"

namespace game {

class PremPurchaseController;
class IPurchaseData;

class SkinShop final : public ISkinShop {
public:
    explicit SkinShop(PremPurchaseController& purchases);

    bool IsInitialized() const override;
    std::optional<TruckSkinType> SkinOf(const std::string& purchase) const override;
    std::int64_t PurchaseCount(const std::string& purchase) const override;
    std::string PriceText(const std::string& purchase) const override;
    void TryBuy(const std::string& purchase) override;
    void ApplyPurchase(const std::string& purchase) override;

private:
    IPurchaseData* Find(const std::string& purchase) const;

    PremPurchaseController& _purchases;
    engine::ScopedConnection _initialized, _bought;
};

}  // namespace game
