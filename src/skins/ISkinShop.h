#pragma once
// ISkinShop: what the skin stands ask of the purchases, by purchase name ("SKIN_1"): the skin a
// purchase paints, whether it is owned, buying it and putting it on. The purchases sit above the
// world, so the composition root answers this through an adapter.
#include "engine/base/Event.h"
#include "truck/TruckSkinType.h"

#include <cstdint>
#include <optional>
#include <string>

namespace game {

class ISkinShop {
public:
    virtual ~ISkinShop() = default;

    engine::Event<> Initialized;
    // A purchase was applied after buying; the name of the purchase.
    engine::Event<const std::string&> PurchaseBought;

    virtual bool IsInitialized() const = 0;
    // The skin of the purchase's skin content; nullopt when there is no such purchase or it paints nothing.
    virtual std::optional<TruckSkinType> SkinOf(const std::string& purchase) const = 0;
    // Times bought (greater than 0 once owned).
    virtual std::int64_t PurchaseCount(const std::string& purchase) const = 0;
    // The price as the button shows it ("150", "$1.99"); empty when the store has not told it.
    virtual std::string PriceText(const std::string& purchase) const = 0;
    // Starts the purchase flow; its outcome arrives as PurchaseBought (or not at all).
    virtual void TryBuy(const std::string& purchase) = 0;
    // Applies an owned purchase's content (puts the skin on).
    virtual void ApplyPurchase(const std::string& purchase) = 0;
};

}  // namespace game
