#pragma once
// DialogPurchases: the purchases as the shop cards, the bonus and get-boost dialogs and the debug
// panel read them: each reading by id from the purchase controller, buying through it, and its
// outcome events by id. Before the controller has started (no consent yet) a purchase reads as
// absent and its price as unknown, so the cards wait with their wheel until it starts.
#include "engine/base/Event.h"
#include "monetization/IDialogPurchases.h"

namespace game {

class IAdsService;
class InterstitialPlayer;
class Purchase;
class PremPurchaseController;

class DialogPurchases final : public IDialogPurchases {
public:
    // `interstitials` may be null (no pacing in this scene): declined offers then play nothing.
    DialogPurchases(PremPurchaseController& controller, IAdsService& ads, InterstitialPlayer* interstitials);

    bool HasPurchase(PurchaseId id) const override;
    GameResourcesType PriceType(PurchaseId id) const override;
    double Price(PurchaseId id) const override;
    double Amount(PurchaseId id) const override;
    std::int64_t PurchaseCount(PurchaseId id) const override;
    std::int64_t PurchaseLimit(PurchaseId id) const override;
    AvailabilityStatus Availability(PurchaseId id) const override;
    double TimeLeftToAvailableStatus(PurchaseId id) const override;
    bool TryGetPriceString(PurchaseId id, std::string& text) const override;
    std::string Image(PurchaseId id) const override;
    std::string Description(PurchaseId id) const override;
    std::optional<TruckSkinType> SkinType(PurchaseId id) const override;
    bool IsRewardedVideoAvailable() const override;

    void TryBuy(PurchaseId id) override;
    void BuyAsDebug(PurchaseId id) override;
    void PlayInterstitialVideo(const std::string& placement) override;

private:
    Purchase* Find(PurchaseId id) const;

    PremPurchaseController& _controller;
    IAdsService& _ads;
    InterstitialPlayer* _interstitials;
    engine::ScopedConnection _bought, _failed;
};

}  // namespace game
