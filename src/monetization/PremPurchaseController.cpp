/*
 * Turns a purchase id into a completed sale: it takes the price from a balance, plays a rewarded
 * advert or asks the store, then records the sale and raises PurchaseBought. Initialize wraps the
 * catalogue entries in Purchase objects; until it has run, lookups find nothing and TryBuy only
 * logs a warning. The ways of paying meet in Apply, which saves the new count before it tells
 * listeners. Adverts and the store answer through callbacks, so TryBuy may return before the sale
 * is settled.
 */
#include "monetization/PremPurchaseController.h"

#include "core/save/IDataProvider.h"
#include "core/utils/GameEvents.h"
#include "economy/IPlayerResourceService.h"
#include "engine/base/Log.h"
#include "monetization/AdEvents.h"
#include "monetization/IAdsService.h"
#include "monetization/PurchaseDataContainer.h"
#include "platform/IPurchaseStore.h"

#include <stdexcept>

namespace game {

PremPurchaseController::PremPurchaseController(IDataProvider& dataProvider, const PurchaseDataContainer& dataContainer,
                                               IAdsService& adsService, IPlayerResourceService& playerResourceService,
                                               const engine::IClock& clock, platform::IPurchaseStore* store)
    : _dataProvider(dataProvider),
      _dataContainer(dataContainer),
      _adsService(adsService),
      _playerResourceService(playerResourceService),
      _clock(clock),
      _store(store) {}

PremPurchaseController::~PremPurchaseController() { *_alive = false; }

void PremPurchaseController::Initialize() {
    if (_isInitialized) return;
    // Each Purchase keeps references to its catalogue entry, the data provider and the clock, so
    // these must outlive the controller. The list is filled only here and its objects sit on the
    // heap, so a Purchase pointer handed out stays valid as long as the controller does.
    for (const auto& data : _dataContainer.GetAll())
        _purchases.push_back(std::make_unique<Purchase>(*data, _dataProvider, _clock));
    // Set before the event goes out, so a handler that calls WhenInitialized runs its action at
    // once.
    _isInitialized = true;
    engine::Log::Info("[PremPurchaseController] Initialized with {} purchases", _purchases.size());
    Initialized.Invoke();
}

// The handler needs the token that Subscribe returns only after the handler is built, so both
// share a heap cell that is filled in afterwards.
void PremPurchaseController::WhenInitialized(std::function<void()> action) {
    if (_isInitialized) {
        action();
        return;
    }
    // One-shot: the subscription removes itself after the first raise.
    auto token = std::make_shared<engine::EventToken>(0);
    *token = Initialized.Subscribe([this, token, action = std::move(action)] {
        Initialized.Unsubscribe(*token);
        action();
    });
}

Purchase* PremPurchaseController::FindPurchase(PurchaseId id) {
    for (auto& p : _purchases)
        if (p->Id() == id) return p.get();
    return nullptr;
}

IPurchaseData& PremPurchaseController::GetPurchase(PurchaseId id) {
    if (Purchase* p = FindPurchase(id)) return *p;
    if (!_isInitialized) throw std::logic_error("Purchases are not initialized yet");
    throw std::out_of_range("No purchase " + std::string(ToString(id)));
}

std::vector<IPurchaseData*> PremPurchaseController::GetPurchases(const std::function<bool(const IPurchaseData&)>& predicate) {
    std::vector<IPurchaseData*> out;
    // An empty predicate lets every purchase through; the result keeps catalogue order and is
    // empty before Initialize.
    for (auto& p : _purchases)
        if (!predicate || predicate(*p)) out.push_back(p.get());
    return out;
}

std::vector<IPurchaseData*> PremPurchaseController::GetPurchases() { return GetPurchases({}); }

std::int64_t PremPurchaseController::PurchaseCountOf(PurchaseId id) const {
    return _dataProvider.GetLong(Purchase::CountKey(id));
}

void PremPurchaseController::TryBuy(PurchaseId id) {
    Purchase* purchase = FindPurchase(id);
    if (!purchase) {
        engine::Log::Warning("[PremPurchaseController] {} can`t be bought now", ToString(id));
        return;
    }
    AvailabilityStatus status;
    // A purchase held back by a limit or a missing price ends here without a PurchaseFailed event.
    if (!purchase->IsPurchaseAvailable(status)) return;
    // The callbacks below can outlive the controller. They test whether this pointer has expired,
    // which works only while _alive has no other strong owner.
    std::weak_ptr<bool> alive = _alive;
    // Apply comes first, so listeners of RewardedAdRewardGranted already see the raised count.
    // This also runs for a free advert purchase, where no video was played.
    auto applyAfterAdvert = [this, alive, purchase] {
        if (alive.expired()) return;
        Apply(*purchase);
        GameEvents::Raise(RewardedAdRewardGranted{purchase->Id()});
    };
    switch (purchase->PriceType()) {
        case GameResourcesType::AD:
            WatchAdvert(*purchase, applyAfterAdvert);
            return;
        // Keys are spent when the balance covers the price; otherwise the player pays with an
        // advert instead.
        case GameResourcesType::ADS_KEY: {
            double price = 0;
            purchase->TryGetPrice(price);
            if (_playerResourceService.TrySpendResource(GameResourcesType::ADS_KEY, price, true))
                Apply(*purchase);
            else
                WatchAdvert(*purchase, applyAfterAdvert);
            return;
        }
        case GameResourcesType::REAL_MONEY:
            if (_store)
                _store->Purchase(purchase->Dto().Sku, [this, alive, purchase] {
                    if (!alive.expired()) Apply(*purchase);
                });
            else
                Apply(*purchase);
            return;
        // The price depends on the purchases made so far, so it is read before Apply raises the
        // count. When the balance falls short, nothing is applied and no event is raised here.
        default: {
            double price = 0;
            purchase->TryGetPrice(price);
            if (_playerResourceService.TrySpendResource(purchase->PriceType(), price, true)) Apply(*purchase);
            return;
        }
    }
}

void PremPurchaseController::WatchAdvert(Purchase& purchase, std::function<void()> onSuccess) {
    if (purchase.Price() == 0) {
        onSuccess();
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    Purchase* p = &purchase;
    if (!_adsService.IsRewardedVideoAvailable()) {
        // No video to show: the ads service says so on screen; the caller hears of the failure.
        _adsService.PlayRewardVideo({}, {}, VideoPlace::NONE);
        PurchaseFailed.Invoke(*p);
        return;
    }
    // After a paid-out video the events come in this order: RewardedAdWatched, then PurchaseBought
    // from Apply, then RewardedAdRewardGranted.
    _adsService.PlayRewardVideo(
        [p, onSuccess] {
            GameEvents::Raise(RewardedAdWatched{p->Id()});
            onSuccess();
        },
        [this, alive, p] {
            if (!alive.expired()) PurchaseFailed.Invoke(*p);
        },
        VideoPlace::NONE);
}

// Records the sale but does not run the purchase's contents. The count and time are stored before
// PurchaseBought, so a handler that asks for a rising price gets the next one. _purchasesMade
// starts at 0 with each controller, unlike the stored count.
void PremPurchaseController::Apply(Purchase& purchase) {
    purchase.AppendPurchaseCounter();
    ++_purchasesMade;
    engine::Log::Info("[PremPurchaseController] {} bought ({} times)", ToString(purchase.Id()), purchase.PurchaseCount());
    PurchaseBought.Invoke(purchase);
}

void PremPurchaseController::ApplyPurchase(const std::string& sku) {
    if (sku.empty()) {
        engine::Log::Error("[PremPurchaseController] A store confirmation without a product id was ignored");
        return;
    }
    // The sku must match exactly. Neither price nor limits are checked on this path.
    for (auto& p : _purchases)
        if (p->Dto().Sku == sku) {
            Apply(*p);
            return;
        }
    engine::Log::Error("[PremPurchaseController] No purchase with the store id \"{}\"", sku);
}

// Compares only the balance with the current price; limits and cooldowns belong to
// IsPurchaseAvailable. A balance equal to the price is enough: 160 covers 160, 159 does not.
bool PremPurchaseController::CanBuy(PurchaseId id) {
    Purchase* p = FindPurchase(id);
    if (!p) return false;
    switch (p->PriceType()) {
        case GameResourcesType::NONE:
            throw std::invalid_argument("Purchase " + std::string(ToString(id)) + " has no price type");
        case GameResourcesType::REAL_MONEY:
        case GameResourcesType::AD:
            return true;
        default: {
            double price = 0;
            p->TryGetPrice(price);
            return _playerResourceService.GetResourceAmount(p->PriceType()) >= price;
        }
    }
}

bool PremPurchaseController::PaysWithKeys(PurchaseId id) {
    Purchase* p = FindPurchase(id);
    // The price type is tested before CanBuy, so a purchase without a price type gives false here
    // and does not reach the throw.
    return p && p->PriceType() == GameResourcesType::ADS_KEY && CanBuy(id);
}

// Skips payment and limits but counts as a full sale: it moves a rising price on and restarts the
// cooldown.
void PremPurchaseController::BuyAsDebug(PurchaseId id) {
    if (Purchase* p = FindPurchase(id)) Apply(*p);
}

}  // namespace game
