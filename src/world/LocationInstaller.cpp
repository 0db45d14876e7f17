/*
 * Builds the world's objects from JSON, finds the parts it needs among its own children and hands
 * them the services they run on. The work goes in two phases. InstallBindings registers the
 * injectors, calls BuildWorld and binds what was found; OnContainerStarted later resolves the
 * services and calls InitializeWorld. Content errors gather in one problem list that BuildWorld
 * logs at its end. A spawner whose plan or trash pair does not fit is left without it, which
 * InitializeWorld takes as the sign to skip it.
 */
#include "world/LocationInstaller.h"

#include "audio/AudioController.h"
#include "audio/IVibrationService.h"
#include "audio/SoundPlayer.h"
#include "core/save/IDataProvider.h"
#include "economy/IExperienceService.h"
#include "economy/TruckUpgradesData.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/SceneDocument.h"
#include "engine/base/Log.h"
#include "engine/scene/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "trash/CompositeSpawner.h"
#include "trash/TrashCatalog.h"
#include "trash/TrashObjectPool.h"
#include "trash/TrashSpawnerDisposable.h"
#include "truck/Navigation.h"
#include "truck/PlayerInstanceController.h"
#include "uikit/TransferAnimationController.h"
#include "world/EnvironmentSoundController.h"
#include "world/ExchangerInteractiveObject.h"
#include "world/ExchangerSaleEffects.h"
#include "world/GameLocation.h"
#include "world/GatesPopUp.h"
#include "world/GlacierLocation.h"
#include "world/HealthOperator.h"
#include "world/HitFeedback.h"
#include "world/ICameraShake.h"
#include "world/LocationController.h"
#include "world/LocationGatesController.h"
#include "world/MomentEffects.h"
#include "world/PostProcessingController.h"
#include "world/SpawnerConfigs.h"
#include "world/StartPlace.h"
#include "world/TruckClearance.h"
#include "world/WorldRefs.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace game {

namespace {
// A sound the authored player lacks is skipped: the game goes on silent.
void PlayQuietly(AudioController& audio, SoundPlayer::SoundType type, float volume) {
    try {
        audio.GetSoundPlayer().PlaySoundByType(type, volume);
    } catch (const std::out_of_range&) {
    }
}

// Depth first, with the object itself tested before its children, so the first match in that order
// wins when a name occurs twice.
engine::Transform* FindNamed(engine::Transform& t, const std::string& name) {
    if (t.gameObject().Name() == name) return &t;
    for (std::size_t i = 0; i < t.ChildCount(); ++i)
        if (engine::Transform* found = FindNamed(*t.GetChild(i), name)) return found;
    return nullptr;
}
}  // namespace

// Defined here because the header only forward-declares the types its unique_ptr members own, and
// destroying them needs the full types.
LocationInstaller::LocationInstaller() = default;
LocationInstaller::~LocationInstaller() = default;

void LocationInstaller::BuildWorld(engine::World& world, const engine::ComponentRegistry& registry,
                                   const std::filesystem::path& assetsDir, const TrashCatalog* catalog) {
    // A second call keeps the first world, as building again would replace the pool and configs
    // that are bound into the container by reference.
    if (_built) return;
    _built = true;
    _trashPool = std::make_unique<TrashObjectPool>(world);
    _catalog = catalog;
    if (!_catalog) {
        // When loading throws, the default-constructed catalog stays in place, so _catalog is
        // never null further on and pairs missing from it are reported as problems instead.
        _ownCatalog = std::make_unique<TrashCatalog>();
        try {
            *_ownCatalog = TrashCatalog::Load(assetsDir / TrashCatalog::FileName);
        } catch (const std::exception& ex) {
            _problems.push_back(ex.what());
        }
        _catalog = _ownCatalog.get();
    }
    // The plans are read against the catalog, so this has to follow the catalog's loading.
    _spawnerConfigs = std::make_unique<SpawnerConfigs>();
    {
        ContentReader reader(assetsDir / SpawnerConfigs::FileName);
        *_spawnerConfigs = SpawnerConfigs::Read(reader, *_catalog);
        _problems.insert(_problems.end(), reader.Problems().begin(), reader.Problems().end());
    }
    if (_buildLayout) {
        std::ifstream in(assetsDir / _layoutFile);
        // With exceptions off, a missing or malformed file gives a discarded value, which ends up
        // as a problem line.
        nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        // The attachments name parents inside the default layout, so they are built only for that
        // file and only once it yielded an object.
        if (!in || doc.is_discarded())
            _problems.push_back(_layoutFile + ": missing or not valid JSON; the world is empty");
        else if (engine::GameObject* built =
                     engine::SceneDocument::BuildPrefab(world, registry, doc, _layoutFile, &transform(), nullptr, _problems))
            if (_layoutFile == DefaultLayout) BuildAttachments(*built, world, registry, assetsDir);
    }
    // Runs for a prebuilt scene too, and before the logging loop, so the problems it adds are
    // logged as well.
    CollectParts();
    for (const auto& p : _problems) engine::Log::Error("[LocationInstaller] {}", p);
}

void LocationInstaller::BuildAttachments(engine::GameObject& layoutRoot, engine::World& world,
                                         const engine::ComponentRegistry& registry, const std::filesystem::path& assetsDir) {
    // Each attachment names the object of the layout it is built under ({"parent": path, "root": ...}).
    for (const char* file : Attachments) {
        std::ifstream in(assetsDir / file);
        nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        if (!in || doc.is_discarded() || !doc.is_object()) {
            _problems.push_back(std::string(file) + ": missing or not valid JSON; left out");
            continue;
        }
        // A missing or non-string parent becomes an empty path and goes through the same lookup as
        // any other.
        std::string parentPath = doc.contains("parent") && doc["parent"].is_string() ? doc["parent"].get<std::string>() : "";
        engine::Transform* parent = nullptr;
        if (engine::GameObject* found = FindByPath(layoutRoot, parentPath)) parent = &found->transform();
        if (!parent) {
            _problems.push_back(std::string(file) + ": parent: no object at \"" + parentPath + "\" in " + _layoutFile);
            continue;
        }
        doc.erase("parent");
        engine::SceneDocument::BuildPrefab(world, registry, doc, file, parent, nullptr, _problems);
    }
}

void LocationInstaller::CollectParts() {
    engine::GameObject& root = gameObject();
    _locationController = root.GetComponentInChildren<LocationController>(true);
    _navigation = root.GetComponentInChildren<Navigation>(true);
    _soundController = root.GetComponentInChildren<EnvironmentSoundController>(true);
    _exchanger = root.GetComponentInChildren<ExchangerInteractiveObject>(true);
    _spawners = root.GetComponentsInChildren<CompositeSpawner>(true);
    _disposables = root.GetComponentsInChildren<TrashSpawnerDisposable>(true);
    for (auto* s : _spawners) {
        // The plan must match the layout in its number of units. With 3 units laid out and 4 in
        // the plan, the spawner is reported and gets no data here, and InitializeWorld passes over
        // spawners without data.
        const CompositeSpawnerData* data = _spawnerConfigs->Find(s->ConfigName());
        if (!data)
            _problems.push_back("[" + s->gameObject().Name() + "] no plan for spawner '" + s->ConfigName() + "' in " +
                                SpawnerConfigs::FileName);
        else if (data->Units.size() != s->UnitViewItemCount())
            _problems.push_back("[" + s->gameObject().Name() + "] " + std::to_string(s->UnitViewItemCount()) +
                                " units laid out, the plan has " + std::to_string(data->Units.size()));
        else
            s->SetData(data);
    }
    for (auto* d : _disposables) {
        const TrashModelPair* pair = _catalog->FindPair(d->PairName());
        if (!pair) _problems.push_back("[" + d->gameObject().Name() + "] unknown trash pair '" + d->PairName() + "'");
        // An unknown pair is stored as null, and InitializeWorld skips a spawner without a pair.
        d->SetTrashModelPair(pair);
    }
    // The truck starts at the home area's spawn point when the layout has one.
    if (engine::Transform* spawn = FindNamed(root.transform(), "TruckSpawn")) _truckSpawn = spawn->Position();
    // Last, because a chosen start place overrides the spawn point found above.
    ApplyStartPlace();
}

// Moves the truck's start to the requested location, 4 units back along z. For example, a location
// at (10, 0, 30) that opens at level 5 is lowered to level 1 and the truck starts at (10, 0, 26);
// a level already below 1 is kept.
void LocationInstaller::ApplyStartPlace() {
    const StartPlace* start = GetWorld().GetSystem<StartPlace>();
    if (!start || start->location.empty() || !_locationController) return;
    auto type = ParseLocationType(start->location);
    // An unreadable name and a type absent from the layout both give null and take the same
    // warning.
    GameLocation* location = type ? _locationController->GetLocation(*type) : nullptr;
    if (!location) {
        engine::Log::Warning("[LocationInstaller] No location '{}' in the layout; the truck starts at home", start->location);
        return;
    }
    // Opened from the first level, so its spawners fill and its gates let the truck out.
    location->SetLevelForOpen(std::min(location->LevelForOpen(), 1));
    // The middle of every location is kept clear of decor.
    _truckSpawn = location->transform().Position() + engine::Vec3(0, 0, -4);
    engine::Log::Info("[LocationInstaller] Starting in {}", start->location);
}

void LocationInstaller::BindInjectors(engine::Container& container, engine::Transform* hud) {
    // One lambda serves both bindings, since a GlacierLocation converts to GameLocation&.
    auto location = [](engine::Container& c, GameLocation& l) {
        l.Initialize(c.Resolve<IExperienceService>(), c.Resolve<IDataProvider>());
    };
    container.BindInjector<GameLocation>(location);
    container.BindInjector<GlacierLocation>(location);
    container.BindInjector<LocationGatesController>([](engine::Container& c, LocationGatesController& gates) {
        gates.Initialize(c.Resolve<LocationController>(), c.Resolve<IExperienceService>());
    });
    container.BindInjector<EnvironmentSoundController>(
        [](engine::Container& c, EnvironmentSoundController& sound) { sound.Initialize(c.Resolve<PlayerInstanceController>()); });
    // `hud` is captured as a bare pointer when the injector is bound and may be null, so a HUD
    // created later is not picked up.
    container.BindInjector<HitFeedback>([hud](engine::Container& c, HitFeedback& feedback) {
        if (!feedback.IsInitialized())
            feedback.Initialize(c.Resolve<PlayerInstanceController>(), c.TryResolve<ICameraShake>(), hud);
    });
    container.BindInjector<PostProcessingController>([](engine::Container& c, PostProcessingController& post) {
        if (!post.IsInitialized()) post.Initialize(c.Resolve<PlayerInstanceController>());
    });
    container.BindInjector<TruckClearance>(
        [](engine::Container& c, TruckClearance& clearance) { clearance.Initialize(c.Resolve<PlayerInstanceController>()); });
}

void LocationInstaller::InstallBindings(engine::Container& container) {
    auto* world = container.TryResolve<engine::World>();
    engine::GameObject* hud = world ? world->FindByName("HudCanvas") : nullptr;
    // Bound before the checks below, so the injectors exist even when the world cannot be built.
    BindInjectors(container, hud ? &hud->transform() : nullptr);
    auto* registry = container.TryResolve<engine::ComponentRegistry>();
    auto* store = container.TryResolve<engine::AssetStore>();
    if (!world || !registry || !store) {
        engine::Log::Error("[LocationInstaller] The container lacks the world, the component registry or the asset store");
        return;
    }
    // Building comes before the bindings, which need the collected parts and the pool that
    // BuildWorld creates.
    BuildWorld(*world, *registry, store->AssetsDir(), container.TryResolve<TrashCatalog>());
    if (_locationController) container.BindInstance<LocationController>(*_locationController);
    if (_navigation) container.BindInstance<Navigation>(*_navigation);
    if (_soundController) container.BindInstance<EnvironmentSoundController>(*_soundController);
    container.BindInstance<ITrashPool>(*_trashPool);
    container.BindInstance<SpawnerConfigs>(*_spawnerConfigs);
    // The installer's own catalog is offered only when the container had none, so a catalog bound
    // elsewhere keeps its place.
    if (!container.HasBinding<TrashCatalog>() && _ownCatalog) container.BindInstance<TrashCatalog>(*_ownCatalog);
    container.BindInstance<LocationInstaller>(*this);
}

void LocationInstaller::OnContainerStarted(engine::Container& container) {
    // Resolved ahead of the check, so the table is known even when the services are absent.
    _upgrades = container.TryResolve<TruckUpgradesData>();
    auto* data = container.TryResolve<IDataProvider>();
    auto* exp = container.TryResolve<IExperienceService>();
    if (!data || !exp) {
        engine::Log::Error("[LocationInstaller] No store or experience service; spawners stay idle");
        return;
    }
    InitializeWorld(*data, *exp, container.TryResolve<PlayerInstanceController>(), &container);
}

void LocationInstaller::InitializeWorld(IDataProvider& data, IExperienceService& experience, PlayerInstanceController* player,
                                        engine::Container* container) {
    // These need only the store and the pool, so they start even without a player.
    for (auto* d : _disposables)
        if (d->GetTrashModelPair()) d->Initialize(data, *_trashPool);
    if (!player) {
        engine::Log::Warning("[LocationInstaller] No player truck bound; composite spawners wait for InitializeWorld");
        return;
    }
    // The IsInitialized test lets a later call with a player finish what an earlier one without a
    // player left open, and keeps a repeat from initializing a spawner twice.
    for (auto* s : _spawners)
        if (s->Data() && !s->IsInitialized()) s->Initialize(data, player->GetTrashStorage(), experience, *_trashPool);
    if (_exchanger) {
        // Without a container both stay null and the exchanger is set up without them.
        auto* transfers = container ? container->TryResolve<TransferAnimationController>() : nullptr;
        auto* vibration = container ? container->TryResolve<IVibrationService>() : nullptr;
        InitializeExchanger(*_exchanger, *player, transfers, vibration);
    }
    // Once effects exist, a repeat call adds no second set; a null result is tried again.
    if (!_momentEffects) _momentEffects = AddMomentEffects(gameObject(), *player, _exchanger);
    if (auto* audio = container ? container->TryResolve<AudioController>() : nullptr) {
        // The sound callbacks capture the bare controller pointer, so it has to outlive the
        // pop-ups and repair zones that hold them.
        for (auto* popUp : gameObject().GetComponentsInChildren<GatesPopUp>(true))
            popUp->SetShowSound([audio] { PlayQuietly(*audio, SoundPlayer::SoundType::ON_SHOW_POP_UP, 0.1f); });
        // A soft pop with every repair step.
        for (auto* zone : gameObject().GetComponentsInChildren<HealthOperator>(true))
            zone->SetApplySound([audio] { PlayQuietly(*audio, SoundPlayer::SoundType::ON_SHOW_POP_UP, 0.3f); });
    }
    if (_navigation) _navigation->Initialize(*player);
    if (_soundController) _soundController->Initialize(*player);
}

}  // namespace game
