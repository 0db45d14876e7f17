#pragma once
// PurchasesGlueInstaller: the game scene's binding that lets the purchases reach the HUD, which
// they must not know: the shop button's badge follows the daily free item (IFreeItemSource over
// the purchase controller). The frozen-bots boost needs no glue: the purchases sit above the bots
// and take the bots' freeze service (bots/IBotsFreezeService.h) themselves.
#include "engine/base/Event.h"
#include "engine/scene/Installer.h"
#include "hud/NotificationHandler.h"
#include "monetization/PurchaseId.h"

#include <memory>

namespace game {

class PremPurchaseController;

// The shop's free item is the daily ad-key pack: ready when it can be bought again, taken when bought.
class ShopFreeItemSource final : public IFreeItemSource {
public:
    static constexpr PurchaseId FreeItem = PurchaseId::ADS_KEY_2;

    explicit ShopFreeItemSource(PremPurchaseController& controller);
    ~ShopFreeItemSource() override;
    ShopFreeItemSource(const ShopFreeItemSource&) = delete;
    ShopFreeItemSource& operator=(const ShopFreeItemSource&) = delete;

    bool IsInitialized() const override;
    double SecondsUntilFreeItem() const override;

private:
    PremPurchaseController& _controller;
    engine::ScopedConnection _bought;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class PurchasesGlueInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace game
