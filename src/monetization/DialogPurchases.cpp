/*
 * Answers the dialogs' questions about purchases by id. Each reading looks the purchase up again
 * instead of keeping a pointer, so it follows the controller's current state, and an unknown id
 * gives a neutral value rather than an error. Buying goes straight to the controller, and its
 * outcome comes back through the two events, which are passed on with only the id.
 */
#include "monetization/DialogPurchases.h"

#include "monetization/IAdsService.h"
#include "monetization/InterstitialPlayer.h"
#include "monetization/PremPurchaseController.h"
#include "monetization/Purchase.h"
#include "monetization/PurchaseData.h"
#include "monetization/SkinPurchase.h"

namespace game {

DialogPurchases::DialogPurchases(PremPurchaseController& controller, IAdsService& ads, InterstitialPlayer* interstitials)
    : _controller(controller), _ads(ads), _interstitials(interstitials) {
    // The handlers capture this object. The connections are scoped members, so they end together
    // with it.
    _bought = _controller.PurchaseBought.Connect([this](Purchase& p) { PurchaseBought.Invoke(p.Id()); });
    _failed = _controller.PurchaseFailed.Connect([this](IPurchaseData& p) { PurchaseFailed.Invoke(p.Id()); });
}

Purchase* DialogPurchases::Find(PurchaseId id) const { return _controller.FindPurchase(id); }

bool DialogPurchases::HasPurchase(PurchaseId id) const { return Find(id) != nullptr; }

GameResourcesType DialogPurchases::PriceType(PurchaseId id) const {
    const Purchase* p = Find(id);
    return p ? p->PriceType() : GameResourcesType::NONE;
}

double DialogPurchases::Price(PurchaseId id) const {
    // An unknown purchase reads as 0, so a price of 0 alone does not show that something is free.
    double price = 0;
    if (const Purchase* p = Find(id)) p->TryGetPrice(price);
    return price;
}

double DialogPurchases::Amount(PurchaseId id) const {
    const Purchase* p = Find(id);
    return p ? p->Amount() : 0.0;
}

std::int64_t DialogPurchases::PurchaseCount(PurchaseId id) const {
    // The count is in the store: true even before the purchases have started.
    return _controller.PurchaseCountOf(id);
}

std::int64_t DialogPurchases::PurchaseLimit(PurchaseId id) const {
    const Purchase* p = Find(id);
    // 0 stands both for no limit and for no purchase: a limit of 3 reads 3, and an unlimited
    // purchase reads 0.
    return p && p->Dto().HasPurchaseLimit ? p->Dto().PurchaseLimit : 0;
}

AvailabilityStatus DialogPurchases::Availability(PurchaseId id) const {
    AvailabilityStatus status = AvailabilityStatus::WAITING_FOR_PRICE;
    // Only the status is used here, not the call's own result. An absent purchase keeps the
    // initial value and reads as waiting for its price.
    if (const Purchase* p = Find(id)) p->IsPurchaseAvailable(status);
    return status;
}

double DialogPurchases::TimeLeftToAvailableStatus(PurchaseId id) const {
    const Purchase* p = Find(id);
    // 0 for an absent purchase does not mean it can be bought now; Availability tells the two
    // apart.
    return p ? p->TimeLeftToAvailableStatus() : 0.0;
}

bool DialogPurchases::TryGetPriceString(PurchaseId id, std::string& text) const {
    const Purchase* p = Find(id);
    // False for an absent purchase, and the text is then left untouched.
    return p && p->TryGetPriceString(text);
}

std::string DialogPurchases::Image(PurchaseId id) const {
    const Purchase* p = Find(id);
    return p ? p->Image() : std::string();
}

std::string DialogPurchases::Description(PurchaseId id) const {
    const Purchase* p = Find(id);
    return p ? p->GetDescription() : std::string();
}

// Empty both for an absent purchase and for one whose contents include no skin.
std::optional<TruckSkinType> DialogPurchases::SkinType(PurchaseId id) const {
    const Purchase* p = Find(id);
    if (!p) return std::nullopt;
    if (const auto* skin = p->Dto().GetPurchaseContent<SkinPurchase>()) return skin->SkinType;
    return std::nullopt;
}

bool DialogPurchases::IsRewardedVideoAvailable() const { return _ads.IsRewardedVideoAvailable(); }

// Returns no result: callers learn the outcome from PurchaseBought or PurchaseFailed, so they
// should be subscribed before calling.
void DialogPurchases::TryBuy(PurchaseId id) { _controller.TryBuy(id); }

void DialogPurchases::BuyAsDebug(PurchaseId id) { _controller.BuyAsDebug(id); }

void DialogPurchases::PlayInterstitialVideo(const std::string& placement) {
    if (_interstitials) _interstitials->PlayInterstitialVideo(placement);
}

}  // namespace game
