#pragma once
// PurchasesGlueInstaller: the game scene's bindings that let the purchases reach subsystems they
// must not know: the frozen-bots boost stops the truck bots (IBotsFreezer over the bots' freeze
// service) and the shop button's badge follows the daily free item (IFreeItemSource over the
// purchase controller).
#include "engine/base/Event.h"
#include "engine/scene/Installer.h"
#include "hud/NotificationHandler.h"
#include "monetization/IBotsFreezer.h"
#include "monetization/PurchaseId.h"

#include <memory>

namespace game {

class IBotsFreezeService;
class PremPurchaseController;

// The frozen-bots boost's view of the bots; without bots in the scene it only logs.
class BotsFreezerAdapter final : public IBotsFreezer {
public:
    explicit BotsFreezerAdapter(IBotsFreezeService* bots) : _bots(bots) {}
    void FreezeBots() override;
    void ResumeBots() override;

private:
    IBotsFreezeService* _bots;
};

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
