#pragma once
// MonetizationInstaller: the game scene's installer of ads pacing, purchases and boosts: builds
// the HUD boost buttons and the quick-sell button (assets/monetization/hud.json) under the HUD
// canvas and the world boost pick-ups (assets/monetization/world_boosts.json) under its own
// object, and binds the interstitial pacing, the quick-sell button, the offers, the purchase
// handler and the dialogs' view of the purchases into the scene container.
#include "engine/scene/Installer.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class AdvertNotice;

class BoostsViewController;
class PremPurchaseController;
class PurchaseHandler;
class LocationBoostViewController;
class QuickSellButton;

class MonetizationInstaller final : public engine::Installer {
public:
    static constexpr const char* DefaultHud = "monetization/hud.json";

    MonetizationInstaller();
    ~MonetizationInstaller() override;

    // Authored: the HUD prefab file and the canvas it goes under.
    void SetHudFile(std::string file) { _hudFile = std::move(file); }
    void SetHudCanvas(engine::Transform* canvas) { _hudCanvas = canvas; }

    // The boosts' and the quick-sell button's injectors: the purchases and the player's truck are
    // required; the dialogs, the pacing, the flights, the words, the adverts and the sounds are
    // optional. The world boosts' buttons go on `hudCanvas`.
    static void BindInjectors(engine::Container& container, engine::Transform* hudCanvas);
    void InstallBindings(engine::Container& container) override;
    void OnContainerStarted(engine::Container& container) override;

    QuickSellButton* TrashSellingButton() const { return _trashSellingButton; }
    BoostsViewController* Boosts() const { return _boosts; }
    LocationBoostViewController* WorldBoosts() const { return _worldBoosts; }
    const std::vector<std::string>& Problems() const { return _problems; }
    PremPurchaseController* Purchases() const { return _purchases; }
    PurchaseHandler* Handler() const { return _handler; }
    AdvertNotice* Notice() const { return _notice; }

private:
    void InstallInterstitialPlayer(engine::Container& container);
    void InstallPurchaseOfferController(engine::Container& container);
    void InstallPurchaseHandler(engine::Container& container);
    void InstallDialogPurchases(engine::Container& container);

    std::string _hudFile = DefaultHud;
    engine::Transform* _hudCanvas = nullptr;
    QuickSellButton* _trashSellingButton = nullptr;
    AdvertNotice* _notice = nullptr;
    BoostsViewController* _boosts = nullptr;
    LocationBoostViewController* _worldBoosts = nullptr;
    std::vector<std::string> _problems;
    PremPurchaseController* _purchases = nullptr;
    PurchaseHandler* _handler = nullptr;
};

}  // namespace game
