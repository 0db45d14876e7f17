#pragma once
// IDialogPurchases: what the shop, the get-boost and bonus reward dialogs and the debug panel
// ask of the purchases, by purchase id: the card's readings, buying, and the outcome events.
// Deliberately small; the purchase controller answers it through an adapter at boot.
#include "economy/GameResourcesType.h"
#include "engine/base/Event.h"
#include "monetization/AvailabilityStatus.h"
#include "monetization/PurchaseId.h"
#include "truck/TruckSkinType.h"

#include <cstdint>
#include <optional>
#include <string>

namespace game {

class IDialogPurchases {
public:
    virtual ~IDialogPurchases() = default;

    // A purchase was applied (bought, granted after an advert, or granted by the debug panel).
    engine::Event<PurchaseId> PurchaseBought;
    // Buying ended without the purchase: the advert was not available, failed or was cancelled.
    engine::Event<PurchaseId> PurchaseFailed;

    virtual bool HasPurchase(PurchaseId id) const = 0;
    virtual GameResourcesType PriceType(PurchaseId id) const = 0;
    virtual double Price(PurchaseId id) const = 0;   // in PriceType units; 0 for real money
    virtual double Amount(PurchaseId id) const = 0;  // of its first resource content, 1 without one
    virtual std::int64_t PurchaseCount(PurchaseId id) const = 0;
    virtual std::int64_t PurchaseLimit(PurchaseId id) const = 0;  // 0 or less: none
    virtual AvailabilityStatus Availability(PurchaseId id) const = 0;
    // Seconds until a limit that blocks buying now is over; 0 when none blocks.
    virtual double TimeLeftToAvailableStatus(PurchaseId id) const = 0;
    // False while the store has not told the real-money price yet.
    virtual bool TryGetPriceString(PurchaseId id, std::string& text) const = 0;
    virtual std::string Image(PurchaseId id) const = 0;
    virtual std::string Description(PurchaseId id) const = 0;
    // The skin of its first skin content, if it has one.
    virtual std::optional<TruckSkinType> SkinType(PurchaseId id) const = 0;
    // Whether a rewarded video could be shown now (the bonus dialog says why it pays single).
    virtual bool IsRewardedVideoAvailable() const = 0;

    virtual void TryBuy(PurchaseId id) = 0;
    virtual void BuyAsDebug(PurchaseId id) = 0;
    // The pacing asked when an offer is declined ("{id}_deny").
    virtual void PlayInterstitialVideo(const std::string& placement) = 0;
};

}  // namespace game
