/*
 * Answers purchase queries from an in-memory map and raises the bought and failed events from
 * within the buying calls. Queries read through Get, which adds no item, while operator[] and a
 * successful TryBuy create a missing one. Each buy is recorded in a vector before its event goes
 * out, so a listener already finds it there.
 */
#pragma once
// FakeDialogPurchases: purchases the dialog tests set up by hand: price kind, price text, counts,
// availability; buying records the id and answers as the test chooses.
#include "monetization/IDialogPurchases.h"

#include <map>
#include <set>
#include <vector>

namespace ui_test {

using namespace game;

class FakeDialogPurchases final : public IDialogPurchases {
public:
    struct Item {
        GameResourcesType priceType = GameResourcesType::GOLD;
        double price = 10;
        double amount = 100;
        std::int64_t count = 0, limit = 0;
        AvailabilityStatus status = AvailabilityStatus::AVAILABLE;
        double timeLeft = 0;
        bool priceKnown = true;
        std::optional<TruckSkinType> skin;
    };

    std::map<PurchaseId, Item> items;
    std::vector<PurchaseId> tried, debugGranted;
    std::vector<std::string> interstitials;
    bool video = true;
    std::set<PurchaseId> failing;  // their advert fails

    Item& operator[](PurchaseId id) { return items[id]; }
    const Item& Get(PurchaseId id) const {
        // An unknown id reads as a default item: price 10 in GOLD and status AVAILABLE, even
        // though HasPurchase is false. It is static because the returned reference must outlive
        // the call.
        static const Item none;
        auto it = items.find(id);
        return it == items.end() ? none : it->second;
    }

    bool HasPurchase(PurchaseId id) const override { return items.count(id) != 0; }
    GameResourcesType PriceType(PurchaseId id) const override { return Get(id).priceType; }
    double Price(PurchaseId id) const override { return Get(id).price; }
    double Amount(PurchaseId id) const override { return Get(id).amount; }
    std::int64_t PurchaseCount(PurchaseId id) const override { return Get(id).count; }
    std::int64_t PurchaseLimit(PurchaseId id) const override { return Get(id).limit; }
    AvailabilityStatus Availability(PurchaseId id) const override { return Get(id).status; }
    double TimeLeftToAvailableStatus(PurchaseId id) const override { return Get(id).timeLeft; }
    bool TryGetPriceString(PurchaseId id, std::string& text) const override {
        const Item& i = Get(id);
        if (!i.priceKnown) return false;
        // The cast drops the fraction, so 9.99 gives "9"; a REAL_MONEY item shows one fixed text
        // whatever its price.
        text = i.priceType == GameResourcesType::REAL_MONEY ? "$1.99" : std::to_string(static_cast<long long>(i.price));
        return true;
    }
    std::string Image(PurchaseId) const override { return "shield"; }
    std::string Description(PurchaseId id) const override { return "About " + std::string(ToString(id)); }
    std::optional<TruckSkinType> SkinType(PurchaseId id) const override { return Get(id).skin; }
    bool IsRewardedVideoAvailable() const override { return video; }
    void TryBuy(PurchaseId id) override {
        tried.push_back(id);
        if (failing.count(id)) {
            PurchaseFailed.Invoke(id);
            return;
        }
        // Counted before the event, so a listener asking PurchaseCount gets the new total. Neither
        // limit nor status is consulted.
        ++items[id].count;
        PurchaseBought.Invoke(id);
    }
    // Raises the same event as TryBuy, but leaves count alone and ignores failing.
    void BuyAsDebug(PurchaseId id) override {
        debugGranted.push_back(id);
        PurchaseBought.Invoke(id);
    }
    void PlayInterstitialVideo(const std::string& placement) override { interstitials.push_back(placement); }
};

}  // namespace ui_test
