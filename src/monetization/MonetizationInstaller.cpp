/*
 * Builds the scene's boost and quick-sell objects and binds the services that act on them.
 * InstallBindings registers the injectors, builds the HUD prefab and the world pick-ups from data,
 * logs the problems found, and then binds the services through factories that take their
 * dependencies from the container. OnContainerStarted afterwards fetches the purchase objects and
 * adds the on-screen advert notice. Bad data costs only the objects it describes, while a
 * container lacking a basic service ends the installation early.
 */
#include "monetization/MonetizationInstaller.h"

#include "audio/AudioController.h"
#include "core/utils/Localization.h"
#include "monetization/AdvertNotice.h"

#include "bots/IBotsFreezeService.h"
#include "core/utils/ContentReader.h"
#include "economy/IExperienceService.h"
#include "economy/IPlayerResourceService.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/SceneDocument.h"
#include "engine/base/Log.h"
#include "engine/scene/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "monetization/BoostsViewController.h"
#include "monetization/DialogPurchases.h"
#include "monetization/IAdsService.h"
#include "monetization/InterstitialPlayer.h"
#include "monetization/LocationBoostViewController.h"
#include "monetization/PremPurchaseController.h"
#include "monetization/PurchaseHandler.h"
#include "monetization/PurchaseOffersController.h"
#include "monetization/QuickSellButton.h"
#include "monetization/WorldBoostsConfig.h"
#include "truck/PlayerInstanceController.h"
#include "uikit/IDialogController.h"
#include "uikit/TransferAnimationController.h"

#include <fstream>

namespace game {

MonetizationInstaller::MonetizationInstaller() = default;
MonetizationInstaller::~MonetizationInstaller() = default;

// Registers, per component type, a function that hands a component what it needs from the
// container. It is static and works on its arguments alone, so it can be used without an installer
// object. The canvas pointer is copied into the first injector, so the canvas must still exist
// whenever that injector runs.
void MonetizationInstaller::BindInjectors(engine::Container& container, engine::Transform* hudCanvas) {
    container.BindInjector<LocationBoostViewController>([hudCanvas](engine::Container& c, LocationBoostViewController& boosts) {
        LocationBoostView::Services s;
        s.purchaseController = &c.Resolve<PremPurchaseController>();
        s.player = &c.Resolve<PlayerInstanceController>();
        s.dialogController = c.TryResolve<IDialogController>();
        s.interstitialPlayer = c.TryResolve<InterstitialPlayer>();
        s.animationSource = c.TryResolve<TransferAnimationController>();
        s.texts = c.TryResolve<Localization>();
        s.ads = c.TryResolve<IAdsService>();
        s.buttonParent = hudCanvas;
        boosts.Initialize(s);
    });
    container.BindInjector<QuickSellButton>([](engine::Container& c, QuickSellButton& button) {
        button.Initialize(c.Resolve<PlayerInstanceController>(), c.TryResolve<AudioController>());
    });
    container.BindInjector<BoostsViewController>([](engine::Container& c, BoostsViewController& boosts) {
        PremPurchaseController& purchases = c.Resolve<PremPurchaseController>();
        boosts.Initialize(purchases, c.Resolve<PlayerInstanceController>());
    });
}

void MonetizationInstaller::InstallBindings(engine::Container& container) {
    // Registered ahead of the early return below and before the components are built, so the
    // injectors are in the container in either case.
    BindInjectors(container, _hudCanvas);
    auto* world = container.TryResolve<engine::World>();
    auto* registry = container.TryResolve<engine::ComponentRegistry>();
    auto* store = container.TryResolve<engine::AssetStore>();
    // The purchases must already be reachable from this container, since they are not bound here.
    // Without them the interstitial, offer, dialog and handler factories could not get a
    // dependency they require, so nothing more is installed, not even this installer as an
    // instance.
    if (!world || !registry || !store || !container.TryResolve<PremPurchaseController>()) {
        engine::Log::Error(
            "[MonetizationInstaller] The container lacks the world, the registry, the asset store or the "
            "purchases; no boosts in this scene");
        return;
    }
    const auto assets = store->AssetsDir();
    // With no canvas or no file name this block is skipped, and the quick-sell button and boosts
    // controller pointers stay null.
    if (_hudCanvas && !_hudFile.empty()) {
        std::ifstream in(assets / _hudFile);
        // The last argument turns exceptions off: a missing or malformed file gives a discarded
        // value, which becomes a recorded problem while the rest of the scene is still installed.
        nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        if (!in || doc.is_discarded())
            _problems.push_back(_hudFile + ": missing or not valid JSON; no boost buttons");
        else
            engine::SceneDocument::BuildPrefab(*world, *registry, doc, _hudFile, _hudCanvas, nullptr, _problems);
        // The components are searched for under the whole canvas, not taken from the prefab's
        // result, so either one may sit at any depth, and a HUD without it leaves null.
        _trashSellingButton = _hudCanvas->gameObject().GetComponentInChildren<QuickSellButton>(true);
        _boosts = _hudCanvas->gameObject().GetComponentInChildren<BoostsViewController>(true);
    }
    {
        ContentReader reader(assets / WorldBoostsConfig::FileName);
        WorldBoostsConfig config = WorldBoostsConfig::Read(reader);
        _problems.insert(_problems.end(), reader.Problems().begin(), reader.Problems().end());
        // Both lists are needed: without positions there is nowhere to spawn, and without ids
        // there is nothing to draw from. If either is empty no controller is made and
        // WorldBoosts() returns null.
        if (!config.SpawnPositions.empty() && !config.PurchasesId.empty()) {
            engine::GameObject& o = world->CreateObject("WorldBoosts", &transform());
            _worldBoosts = &o.AddComponent<LocationBoostViewController>();
            // The data is set right after the component is added, because the injector's
            // Initialize call makes the spots from these positions.
            _worldBoosts->Configure(config.SpawnFrequency, config.SpawnPositions, config.PurchasesId);
        }
    }
    // HUD and world boost problems are reported together here. They do not stop the bindings that
    // follow.
    for (const auto& p : _problems) engine::Log::Error("[MonetizationInstaller] {}", p);

    InstallInterstitialPlayer(container);
    // Bound only when the HUD held one. The purchase handler asks for it with TryResolve and so
    // copes with its absence.
    if (_trashSellingButton) container.BindInstance<QuickSellButton>(*_trashSellingButton);
    InstallPurchaseOfferController(container);
    InstallPurchaseHandler(container);
    InstallDialogPurchases(container);
    container.BindInstance<MonetizationInstaller>(*this);
}

// Keeps pointers for the accessors, each null when the type is not bound. The notice is added only
// where there is an advert service to listen to, so Notice() can be null as well.
void MonetizationInstaller::OnContainerStarted(engine::Container& container) {
    _purchases = container.TryResolve<PremPurchaseController>();
    _handler = container.TryResolve<PurchaseHandler>();
    // A video that paid nothing is said on screen, wherever it was asked for.
    if (auto* ads = container.TryResolve<IAdsService>()) {
        _notice = &gameObject().AddComponent<AdvertNotice>();
        _notice->Initialize(*ads, container.TryResolve<Localization>());
    }
}

// The factory captures nothing and takes everything from the container it is given. All five
// dependencies are required, so each must be bound by the time the player is first resolved.
void MonetizationInstaller::InstallInterstitialPlayer(engine::Container& container) {
    container.BindSingle<InterstitialPlayer>([](engine::Container& c) {
        return std::make_unique<InterstitialPlayer>(c.Resolve<IAdsService>(), c.Resolve<IPlayerResourceService>(),
                                                    c.Resolve<IExperienceService>(), c.Resolve<PremPurchaseController>(),
                                                    c.Resolve<engine::World>());
    });
}

void MonetizationInstaller::InstallPurchaseOfferController(engine::Container& container) {
    // The factory below requires both the truck controller and the dialogs. Where either is
    // lacking nothing is bound, so a scene without dialogs simply has no offers instead of failing
    // when the factory runs. The flights and the tutorial gates stay optional.
    if (!container.TryResolve<PlayerInstanceController>() || !container.TryResolve<IDialogController>()) return;
    container.BindSingle<PurchaseOffersController>(
        [](engine::Container& c) {
            return std::make_unique<PurchaseOffersController>(
                c.Resolve<IDialogController>(), c.Resolve<InterstitialPlayer>(), c.Resolve<PremPurchaseController>(),
                c.Resolve<PlayerInstanceController>(), c.TryResolve<TransferAnimationController>(), c.Resolve<engine::World>(),
                c.TryResolve<ITutorialGates>());
        },
        true);
}

void MonetizationInstaller::InstallDialogPurchases(engine::Container& container) {
    // The scene's dialogs (shop, bonus reward, debug panel) buy through this, so it lives with the
    // scene's pacing of declined offers.
    container.BindSingle<IDialogPurchases, DialogPurchases>([](engine::Container& c) {
        return std::make_unique<DialogPurchases>(c.Resolve<PremPurchaseController>(), c.Resolve<IAdsService>(),
                                                 c.TryResolve<InterstitialPlayer>());
    });
}

// Only the purchases and the world are required. Every entry in the services struct may be null,
// so one handler can serve scenes that lack the truck, the bots or the quick-sell button.
void MonetizationInstaller::InstallPurchaseHandler(engine::Container& container) {
    container.BindSingle<PurchaseHandler>(
        [](engine::Container& c) {
            PurchaseHandler::Services s;
            s.player = c.TryResolve<PlayerInstanceController>();
            s.resources = c.TryResolve<IPlayerResourceService>();
            s.experience = c.TryResolve<IExperienceService>();
            s.trashSellingButton = c.TryResolve<QuickSellButton>();
            s.botsFreezer = c.TryResolve<IBotsFreezeService>();
            return std::make_unique<PurchaseHandler>(c.Resolve<PremPurchaseController>(), c.Resolve<engine::World>(), s);
        },
        true);
}

}  // namespace game
