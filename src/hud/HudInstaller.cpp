/*
 * Builds the HUD from JSON layouts and connects it to the game's services in two stages.
 * InstallBindings registers the injectors, builds the layout and the world-space view holders
 * through BuildHud, and binds what other code may ask for. OnContainerStarted then looks up the
 * services and hands them to the views, attaching trash bars, pop-ups and map markers to what
 * exists now and, for trash and the truck, to what appears later. Most lookups there are optional,
 * so a scene lacking a service loses only the views that depend on it. OnDestroy drops the bars
 * and the event connections.
 */
#include "hud/HudInstaller.h"

#include "hud/BonusIndicatorsController.h"
#include "monetization/PremPurchaseController.h"
#include "monetization/PurchaseHandler.h"

#include "audio/AudioController.h"
#include "economy/IExperienceService.h"
#include "economy/IPlayerResourceService.h"
#include "economy/TruckUpgradesData.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/SceneDocument.h"
#include "engine/base/Log.h"
#include "engine/scene/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "hud/CheapUpgradeController.h"
#include "hud/HudItemsVisibilityController.h"
#include "hud/LevelUpDialogShower.h"
#include "hud/Map.h"
#include "hud/NotificationHandler.h"
#include "hud/ObservableMapObject.h"
#include "hud/PopUpSpawnerController.h"
#include "hud/TrashBar.h"
#include "hud/TrashBarViewPool.h"
#include "hud/TrashExpViewController.h"
#include "hud/UIExperienceBar.h"
#include "hud/UIHealthBar.h"
#include "hud/UIResourceCounterView.h"
#include "hud/UIStorageBar.h"
#include "hud/UiPointerController.h"
#include "trash/CompositeSpawner.h"
#include "trash/Trash.h"
#include "trash/TrashObjectPool.h"
#include "truck/PlayerInstanceController.h"
#include "truck/Zorbel.h"
#include "uikit/AnimationSource.h"
#include "uikit/IDialogController.h"
#include "world/LocationController.h"
#include "world/LocationInstaller.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace game {

namespace {
// Where the bar sits over a piece: above the biggest authored model.
constexpr float kBarHeight = 2.6f;

// A descendant by its path of names below `root`'s HUD layout ("MoneyCounter/Icon").
engine::GameObject* Find(engine::GameObject& root, const std::string& path) {
    // Walks the path one name at a time. For "MoneyCounter/Icon" the first pass takes
    // "MoneyCounter" and sets start to 13, and the second takes "Icon" and ends the loop because
    // no slash is left. A name that is not found makes t null, which stops the walk and returns
    // null.
    engine::Transform* t = &root.transform();
    std::size_t start = 0;
    bool first = true;
    while (t && start <= path.size()) {
        const std::size_t end = path.find('/', start);
        const std::string name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        engine::Transform* next = nullptr;
        // The layout's root ("Hud") sits between the installer's object and the items.
        auto search = [&](engine::Transform& parent) {
            // The !next test ends the loop at the first match, so among siblings of the same name
            // the earliest child wins.
            for (std::size_t i = 0; i < parent.ChildCount() && !next; ++i)
                if (parent.GetChild(i)->gameObject().Name() == name) next = parent.GetChild(i);
        };
        search(*t);
        // Only the first name may be found one level deeper, which steps over the layout's root.
        // Later names must be direct children of the object found before them.
        if (!next && first)
            for (std::size_t i = 0; i < t->ChildCount() && !next; ++i) search(*t->GetChild(i));
        first = false;
        t = next;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return t ? &t->gameObject() : nullptr;
}

}  // namespace

// The constructor and destructor are defined here because the header only forward-declares
// TrashBar and TrashBarViewPool, and the unique_ptr members need the complete types to destroy
// them.
HudInstaller::HudInstaller() = default;
HudInstaller::~HudInstaller() = default;

// Reads and parses the file once; the returned factory then builds a fresh object from the kept
// document on each call. _world, _registry and _assetsDir must be set beforehand, which BuildHud
// does before its first use. A file that cannot be used adds a line to _problems and gives an
// empty factory, which callers must test before calling.
ViewFactory HudInstaller::Template(const std::string& file) {
    const std::string path = _folder + "/" + file;
    std::ifstream in(_assetsDir / path);
    // With exceptions turned off, bad JSON yields a discarded value instead of throwing. The
    // shared_ptr lets copies of the factory share one parsed document and keeps it alive as long
    // as any of them.
    auto doc = std::make_shared<nlohmann::json>(nlohmann::json::parse(in, nullptr, false));
    if (!in || doc->is_discarded()) {
        _problems.push_back(path + ": missing or not valid JSON; that view is not shown");
        return {};
    }
    // The factory captures these pointers rather than the installer, so it does not depend on the
    // installer's lifetime, but the world and the registry must outlive it.
    engine::World* world = _world;
    const engine::ComponentRegistry* registry = _registry;
    return [world, registry, doc, path](engine::Transform* parent) -> engine::GameObject* {
        std::vector<std::string> problems;
        engine::GameObject* o = engine::SceneDocument::BuildPrefab(*world, *registry, *doc, path, parent, nullptr, problems);
        // Problems found while building an object are logged at once, on each call; they do not
        // join _problems.
        for (const auto& p : problems) engine::Log::Error("[HudInstaller] {}", p);
        return o;
    };
}

void HudInstaller::BuildHud(engine::World& world, const engine::ComponentRegistry& registry,
                            const std::filesystem::path& assetsDir) {
    // A second call returns here, so the layout and the "WorldViews" object are not created twice.
    if (_built) return;
    _built = true;
    _world = &world;
    _registry = &registry;
    _assetsDir = assetsDir;
    // Without a usable hud.json nothing is built under this object. The lookups below may then
    // find nothing, which is why the pointers are tested before use here and in SetUpWorldViews.
    if (ViewFactory layout = Template("hud.json")) layout(&transform());
    _items = gameObject().GetComponentInChildren<HudItemsVisibilityController>(true);
    _map = gameObject().GetComponentInChildren<Map>(true);
    _pointers = gameObject().GetComponentInChildren<UiPointerController>(true);
    if (_map) _map->SetMarkerTemplate(Template("map_marker.json"));
    if (_pointers) _pointers->SetTemplate(Template("pointer.json"));
    _boostIndicators = gameObject().GetComponentInChildren<BonusIndicatorsController>(true);
    if (_boostIndicators) _boostIndicators->SetTemplate(Template("boost_indicator.json"));

    // The world-space views live in the world, outside the HUD canvas.
    _worldViews = &world.CreateObject("WorldViews");
    _popUps = &_worldViews->AddComponent<PopUpSpawnerController>();
    _popUps->SetTemplates(Template("timer_popup.json"), Template("condition_popup.json"));
    _expViews = &_worldViews->AddComponent<TrashExpViewController>();
    _expViews->SetTemplate(Template("exp_view.json"));
    _expViews->SetAnimDuration(1.0f);
    // The bars get a parent of their own under "WorldViews", and the pool receives that parent's
    // transform.
    engine::GameObject& bars = world.CreateObject("TrashBars", &_worldViews->transform());
    _bars = std::make_unique<TrashBarViewPool>(Template("trash_bar.json"), &bars.transform());
    // Reports the template files that failed during this build, after all of them have been tried.
    for (const auto& p : _problems) engine::Log::Error("[HudInstaller] {}", p);
}

// Each injector first checks IsInitialized, so a component that already has its services keeps
// them. Resolve is used for services a component must have, and TryResolve, whose result may be
// null, for the optional audio.
void HudInstaller::BindInjectors(engine::Container& container) {
    container.BindInjector<UIExperienceBar>([](engine::Container& c, UIExperienceBar& bar) {
        if (!bar.IsInitialized()) bar.Initialize(c.Resolve<IExperienceService>());
    });
    container.BindInjector<UIHealthBar>([](engine::Container& c, UIHealthBar& bar) {
        if (!bar.IsInitialized()) bar.Initialize(c.Resolve<PlayerInstanceController>());
    });
    container.BindInjector<UIStorageBar>([](engine::Container& c, UIStorageBar& bar) {
        if (bar.IsInitialized()) return;
        // The bar's storage, collector and resource service all come from the one player
        // controller, so they belong to the same player.
        auto& player = c.Resolve<PlayerInstanceController>();
        bar.Initialize(player.GetTrashStorage(), player.GetTrashCollector(), player.PlayerResourceService());
    });
    container.BindInjector<UIResourceCounterView>([](engine::Container& c, UIResourceCounterView& counter) {
        if (!counter.IsInitialized()) counter.Initialize(c.Resolve<IPlayerResourceService>());
    });
    container.BindInjector<LevelUpDialogShower>([](engine::Container& c, LevelUpDialogShower& shower) {
        if (!shower.IsInitialized())
            shower.Initialize(c.Resolve<IExperienceService>(), c.Resolve<IDialogController>(), c.TryResolve<AudioController>());
    });
    container.BindInjector<CheapUpgradeController>([](engine::Container& c, CheapUpgradeController& quick) {
        if (quick.IsInitialized()) return;
        auto& player = c.Resolve<PlayerInstanceController>();
        quick.Initialize(c.Resolve<TruckUpgradesData>(), player.TruckCharacteristicManager(), player.PlayerResourceService(),
                         &player.ModelController(), &c.Resolve<IDialogController>(), c.TryResolve<AudioController>());
    });
    container.BindInjector<NotificationHandler>([](engine::Container& c, NotificationHandler& badge) {
        if (badge.IsInitialized()) return;
        // Only the services of the badge's own type are resolved, so an upgrade badge does not
        // need a free item source in the container.
        if (badge.Type() == NotificationType::UpgradeTrack) {
            auto& player = c.Resolve<PlayerInstanceController>();
            badge.InitializeUpgrades(player.PlayerResourceService(), player.TruckCharacteristicManager(),
                                     c.Resolve<TruckUpgradesData>());
        } else if (badge.Type() == NotificationType::FreeItemPremShop) {
            badge.InitializeShop(c.Resolve<IFreeItemSource>());
        }
    });
}

void HudInstaller::InstallBindings(engine::Container& container) {
    // Comes before the early return below, so the injectors are registered even when the HUD
    // cannot be built.
    BindInjectors(container);
    auto* world = container.TryResolve<engine::World>();
    auto* registry = container.TryResolve<engine::ComponentRegistry>();
    auto* store = container.TryResolve<engine::AssetStore>();
    if (!world || !registry || !store) {
        engine::Log::Error("[HudInstaller] The container lacks the world, the component registry or the asset store");
        return;
    }
    BuildHud(*world, *registry, store->AssetsDir());
    if (_items) {
        container.BindInstance<HudItemsVisibilityController>(*_items);
        // The debug panel's HUD page: every item by name, faded over 0.5 s.
        HudItemsVisibilityController* items = _items;
        // Starts after None and relies on the ItemType values being consecutive; a type added
        // after TaskOpenButton needs a new upper bound to be listed here.
        for (int v = static_cast<int>(ItemType::ExperienceBar); v <= static_cast<int>(ItemType::TaskOpenButton); ++v)
            _debugHooks.Items.emplace_back(ItemTypeName(static_cast<ItemType>(v)));
        _debugHooks.Set = [items](const std::string& name, bool show) {
            ItemType type = ItemType::None;
            // An unknown name throws here. A known name with no registered item throws the same
            // exception type from the controller's own lookup.
            if (!TryParseItemType(name.c_str(), type)) throw std::out_of_range("no such HUD item");
            if (show)
                items->ShowItem(type, HudItemsVisibilityController::AppearingDuration);
            else
                items->HideItem(type, HudItemsVisibilityController::AppearingDuration);
        };
        _debugHooks.SetAll = [items](bool show) {
            if (show)
                items->ShowAll(HudItemsVisibilityController::AppearingDuration);
            else
                items->HideAll(HudItemsVisibilityController::AppearingDuration);
        };
        container.BindInstance<DebugPanel::HudHooks>(_debugHooks);
    }
    // The reward flights are a scene object of their own; the dialogs that start them take them from here.
    _flights = world->FindObjectOfType<AnimationSource>();
    // A scene without reward flights binds nothing, and SetUpWorldViews then skips setting their
    // targets.
    if (_flights) container.BindInstance<AnimationSource>(*_flights);
    container.BindInstance<HudInstaller>(*this);
}

// The views are set up here and not in InstallBindings, because the services they need may not be
// bound yet while installers are still running.
void HudInstaller::OnContainerStarted(engine::Container& container) { SetUpWorldViews(container); }

void HudInstaller::SetUpWorldViews(engine::Container& container) {
    // _world is still null when InstallBindings returned early, so no view holders exist to set
    // up.
    if (!_world) return;
    auto* player = container.TryResolve<PlayerInstanceController>();
    auto* experience = container.TryResolve<IExperienceService>();
    auto* locations = container.TryResolve<LocationInstaller>();
    if (_popUps) _popUps->Initialize(container.TryResolve<AudioController>());
    if (_boostIndicators)
        if (auto* handler = container.TryResolve<PurchaseHandler>())
            _boostIndicators->Initialize(*handler, container.TryResolve<PremPurchaseController>());
    if (_expViews && experience) _expViews->Initialize(*experience);
    if (_bars) {
        if (player) _bars->SetPlayerCollector(&player->GetTrashCollector());
        // Two sources cover all pieces: this search handles those already in the world, and the
        // TrashBuilt connection below handles those the pool builds afterwards.
        for (Trash* t : _world->FindObjectsOfType<Trash>()) AttachBar(*t);
        if (locations) _trashBuilt = locations->TrashPool().TrashBuilt.Connect([this](Trash& t) { AttachBar(t); });
    }
    // Reward flights land on the HUD's counters.
    if (AnimationSource* flights = _flights) {
        // Gives null when the path is not found or the object has no RectTransform, so SetTargets
        // can receive null for a counter the layout leaves out.
        auto icon = [this](const char* path) -> engine::RectTransform* {
            engine::GameObject* o = Find(gameObject(), path);
            return o ? o->GetComponent<engine::RectTransform>() : nullptr;
        };
        flights->SetTargets(icon("MoneyCounter/Icon"), icon("GoldCounter/Icon"), icon("ExperienceBar/Badge"));
    }
    if (_pointers)
        if (auto* controller = container.TryResolve<LocationController>()) _pointers->Initialize(*controller, player);
    // Everything below, the truck's marker included, needs the location installer.
    if (!locations) return;
    for (CompositeSpawner* s : locations->Spawners()) {
        if (_popUps && player && experience) _popUps->Attach(*s, player->GetTrashStorage(), *experience, &locations->TrashPool());
        // The check keeps a spawner to one marker component, even if it already had one before
        // this setup.
        if (_map && !s->gameObject().GetComponent<ObservableMapSpawner>()) {
            auto& marker = s->gameObject().AddComponent<ObservableMapSpawner>();
            MapMarkerPreset preset;
            preset.Tint = engine::Color::Hex(0xF2B33D);
            preset.Size = 12;
            marker.SetPreset(preset);
            marker.Initialize(*_map);
        }
    }
    // The player's truck has a marker too; it follows each new truck object.
    if (_map && player) {
        Map* map = _map;
        // The lambda captures only the map pointer, not the installer. It serves both the truck
        // present now and each later one.
        auto mark = [map](Zorbel& truck) {
            // A truck object that already carries a marker is left alone, so being announced again
            // does not add a second.
            if (truck.gameObject().GetComponent<ObservableMapObject>()) return;
            auto& o = truck.gameObject().AddComponent<ObservableMapObject>();
            MapMarkerPreset preset;
            preset.Icon = "truck";
            preset.Size = 34;
            o.SetPreset(preset);
            o.Initialize(*map);
            // The map keeps the truck in its middle, wherever it drives.
            map->SetTrackingObject(o);
        };
        // InstanceChanged tells only of later changes, so a truck that already exists is marked
        // directly.
        if (player->Instance()) mark(*player->Instance());
        _instanceChanged = player->InstanceChanged.Connect(mark);
    }
}

// Each bar is owned by _trashBars and gets a reference to the pool in _bars, so the pool must
// outlive it. The offset lifts the bar kBarHeight, 2.6 units, along the second axis.
void HudInstaller::AttachBar(Trash& trash) {
    // Pieces present at the start and pieces the pool builds later never overlap.
    _trashBars.push_back(std::make_unique<TrashBar>(trash, *_bars, gameObject(), engine::Vec3(0, kBarHeight, 0)));
}

// The bars go first, while the pool they refer to still exists. Disconnecting ends the callbacks
// that hold this installer and the map, so a later TrashBuilt or InstanceChanged event cannot
// reach them.
void HudInstaller::OnDestroy() {
    _trashBars.clear();
    _trashBuilt.Disconnect();
    _instanceChanged.Disconnect();
}

}  // namespace game
