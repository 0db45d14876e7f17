#pragma once
// PremPurchaseController: owns the purchases of the catalogue and buys them: from a balance, with
// ad keys or an advert, or through the store for real money. Starts once the player has agreed
// to the privacy terms; before that, readings that must not wait (whether a purchase was ever
// bought) come straight from the store and everything else reports "not yet".
#include "engine/base/Event.h"
#include "engine/time/Clock.h"
#include "monetization/Purchase.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class IPurchaseStore;
}

namespace game {

class IAdsService;
class IDataProvider;
class IPlayerResourceService;
class PurchaseDataContainer;

class PremPurchaseController {
public:
    engine::Event<Purchase&> PurchaseBought;
    engine::Event<IPurchaseData&> PurchaseFailed;
    engine::Event<> Initialized;

    // The ads service comes first and knows nothing of purchases, so there is no cycle.
    PremPurchaseController(IDataProvider& dataProvider, const PurchaseDataContainer& dataContainer, IAdsService& adsService,
                           IPlayerResourceService& playerResourceService, const engine::IClock& clock,
                           platform::IPurchaseStore* store = nullptr);
    ~PremPurchaseController();
    PremPurchaseController(const PremPurchaseController&) = delete;
    PremPurchaseController& operator=(const PremPurchaseController&) = delete;

    // Builds the purchases (once) and raises Initialized.
    void Initialize();
    bool IsInitialized() const { return _isInitialized; }
    // Runs now when initialised, else once Initialized is raised.
    void WhenInitialized(std::function<void()> action);

    // The first purchase with that id; throws when there is none or before Initialize.
    IPurchaseData& GetPurchase(PurchaseId id);
    // Null when there is none or before Initialize.
    Purchase* FindPurchase(PurchaseId id);
    std::vector<IPurchaseData*> GetPurchases(const std::function<bool(const IPurchaseData&)>& predicate);
    std::vector<IPurchaseData*> GetPurchases();
    // Times bought, read from the store: safe before Initialize (the no-ads check at every sale).
    std::int64_t PurchaseCountOf(PurchaseId id) const;

    void TryBuy(PurchaseId id);
    // A store confirmation by product id; an empty or unknown sku applies nothing.
    void ApplyPurchase(const std::string& sku);
    bool CanBuy(PurchaseId id);
    // Whether a price icon should show ad keys: priced in keys and the balance covers it (else
    // the advert icon; a plain CanBuy is true for every advert-priced boost).
    bool PaysWithKeys(PurchaseId id);
    void BuyAsDebug(PurchaseId id);

    int PurchasesMade() const { return _purchasesMade; }

private:
    void Apply(Purchase& purchase);
    // Runs onSuccess when the advert paid out (or at once for a free one).
    void WatchAdvert(Purchase& purchase, std::function<void()> onSuccess);

    IDataProvider& _dataProvider;
    const PurchaseDataContainer& _dataContainer;
    IAdsService& _adsService;
    IPlayerResourceService& _playerResourceService;
    const engine::IClock& _clock;
    platform::IPurchaseStore* _store;
    std::vector<std::unique_ptr<Purchase>> _purchases;
    bool _isInitialized = false;
    int _purchasesMade = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game
