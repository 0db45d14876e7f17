/*
 * Presents one entry of the purchase controller, the free item, as the source behind the shop
 * badge. Purchases and the controller's initialization are passed on as events, and the item's
 * state is read afresh on each query.
 */
#include "boot/PurchasesGlueInstaller.h"

#include "engine/base/Log.h"
#include "engine/scene/Container.h"
#include "monetization/PremPurchaseController.h"
#include "monetization/Purchase.h"

namespace game {

ShopFreeItemSource::ShopFreeItemSource(PremPurchaseController& controller) : _controller(controller) {
    _bought = _controller.PurchaseBought.Connect([this](Purchase& p) {
        if (p.Id() == FreeItem) FreeItemTaken.Invoke();
    });
    // The controller may call back after this object is gone; the expired pointer then stops the
    // lambda before it touches this.
    std::weak_ptr<bool> alive = _alive;
    _controller.WhenInitialized([this, alive] {
        if (!alive.expired() && IsInitialized()) Initialized.Invoke();
    });
}

ShopFreeItemSource::~ShopFreeItemSource() { *_alive = false; }

bool ShopFreeItemSource::IsInitialized() const {
    return _controller.IsInitialized() && _controller.FindPurchase(FreeItem) != nullptr;
}

// Zero also means the item was not found, so check IsInitialized() first.
double ShopFreeItemSource::SecondsUntilFreeItem() const {
    const Purchase* p = _controller.FindPurchase(FreeItem);
    return p ? p->TimeLeftToAvailableStatus() : 0.0;
}

void PurchasesGlueInstaller::InstallBindings(engine::Container& container) {
    if (auto* purchases = container.TryResolve<PremPurchaseController>())
        container.BindSingle<IFreeItemSource, ShopFreeItemSource>(
            [purchases](engine::Container&) { return std::make_unique<ShopFreeItemSource>(*purchases); });
    else
        engine::Log::Warning("[PurchasesGlueInstaller] No purchases: the shop badge stays hidden");
}

}  // namespace game
