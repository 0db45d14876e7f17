/*
 * Sets up what the truck needs, builds it and exposes it through the scene container.
 * InstallBindings first prepares physics layers and audio clips, then loads the content files, and
 * only then builds the player from services it resolves. OnContainerStarted runs later and
 * connects the sounds to the built player. Most load failures are logged and leave defaults in
 * place; without the required services no truck is built.
 */
#include "boot/PlayerInstaller.h"

#include "truck/ModelControllerConfig.h"
#include "truck/TruckInstaller.h"
#include "truck/TruckModelController.h"

#include "audio/AudioController.h"
#include "audio/IVibrationService.h"
#include "audio/SoundPlayer.h"
#include "core/save/IDataProvider.h"
#include "core/utils/GameEvents.h"
#include "economy/IExperienceService.h"
#include "economy/IPlayerResourceService.h"
#include "economy/TruckUpgradesData.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/InputSystem.h"
#include "engine/ui/Joystick.h"
#include "trash/TrashCatalog.h"
#include "truck/MobilePlayerInputService.h"
#include "truck/MovementCoreConfig.h"
#include "truck/MovementCoreConfigAbstract.h"
#include "truck/TruckTuning.h"
#include "truck/Zorbel.h"
#include "uikit/TransferAnimationController.h"
#include "world/ExchangerInteractiveObject.h"
#include "world/HealthOperator.h"
#include "world/LocationInstaller.h"
#include "world/SaleEvents.h"

namespace game {

PlayerInstaller::PlayerInstaller() = default;
PlayerInstaller::~PlayerInstaller() = default;

void PlayerInstaller::EnsureWorldSystems(const std::filesystem::path& assets) {
    engine::World& world = GetWorld();
    // The truck, trash and volumes find their layers by name: a world without the authored
    // matrix would put everything on layer 0 and let the collector sphere meet the exchanger.
    auto& physics = engine::PhysicsWorld::Of(world);
    // A negative index means the name is unknown. When the layer exists, the world's present
    // matrix is kept.
    if (physics.Layers().NameToLayer("Truck") < 0) {
        try {
            physics.SetLayers(engine::PhysicsLayers::LoadFile(assets / "physics/layers.json"));
        } catch (const std::exception& ex) {
            engine::Log::Error("[PlayerInstaller] Physics layers not loaded: {}", ex.what());
        }
    }
    auto& audio = engine::AudioSystem::Of(world);
    // One known clip stands for the whole set: if it is there, the folder is not loaded again.
    if (!audio.Clip("engine_loop")) audio.LoadClips(assets / "audio");
}

// Fills the container's gaps and the installer's own configs. The order matters: the models config
// is read before the movement config, because it holds that file's name.
void PlayerInstaller::LoadContent(engine::Container& container, const std::filesystem::path& assets) {
    // A catalogue already bound is used as it is. Otherwise one is bound even when loading fails,
    // since the assignment only happens after Load returns and the empty catalogue stays.
    if (!container.HasBinding<TrashCatalog>()) {
        _catalog = std::make_unique<TrashCatalog>();
        try {
            *_catalog = TrashCatalog::Load(assets / TrashCatalog::FileName);
        } catch (const std::exception& ex) {
            engine::Log::Error("[PlayerInstaller] {}; no trash is placed", ex.what());
        }
        container.BindInstance<TrashCatalog>(*_catalog);
    }
    _modelConfig = std::make_unique<ModelControllerConfig>(ModelControllerConfig::Default());
    try {
        *_modelConfig = ModelControllerConfig::Load(assets / ModelControllerConfig::FileName);
    } catch (const std::exception& ex) {
        engine::Log::Error("[PlayerInstaller] {}; the built-in truck models are used", ex.what());
    }
    // Before the first truck is built: its sounds, pointers and effects read the world's tuning.
    try {
        TruckTuning::Of(GetWorld()) = TruckTuning::Load(assets / TruckTuning::FileName);
    } catch (const std::exception& ex) {
        engine::Log::Error("[PlayerInstaller] {}; the truck plays with the built-in tuning", ex.what());
    }
    // The models config names the movement config, whose "Core" picks the core every truck uses.
    _movementCore = std::make_unique<MovementCoreConfigAbstract>();
    // If Load throws, the default object made above remains, so _movementCore is never null for
    // InstallBindings.
    try {
        *_movementCore = MovementCoreConfigAbstract::Load(assets / _modelConfig->MovementCoreConfig);
    } catch (const std::exception& ex) {
        engine::Log::Error("[PlayerInstaller] {}; the truck drives with the default tuning", ex.what());
    }
    // Unlike the catalogue, upgrades have no built-in substitute: when loading fails nothing is
    // bound, and InstallBindings then stops before building the truck.
    if (!container.HasBinding<TruckUpgradesData>()) {
        try {
            _upgrades = std::make_unique<TruckUpgradesData>(TruckUpgradesData::Load(assets / TruckUpgradesData::FileName));
            container.BindInstance<TruckUpgradesData>(*_upgrades);
        } catch (const std::exception& ex) {
            engine::Log::Error("[PlayerInstaller] {}", ex.what());
        }
    }
}

void PlayerInstaller::InstallBindings(engine::Container& container) {
    TruckInstaller::BindInjectors(container);
    engine::World& world = GetWorld();
    auto* store = container.TryResolve<engine::AssetStore>();
    const std::filesystem::path assets = store ? store->AssetsDir() : std::filesystem::path("assets");
    EnsureWorldSystems(assets);
    LoadContent(container, assets);

    // One input object is bound under both its own type and the interface, so either way of
    // resolving it reaches the same state.
    _input = std::make_unique<MobilePlayerInputService>(engine::InputSystem::Of(world));
    container.BindInstance<MobilePlayerInputService>(*_input);
    container.BindInstance<IPlayerInputService>(*_input);
    container.BindInstance<MovementCoreConfig>(_movementCore->Arcade());
    if (_joystickCanvas) {
        _joystick = &engine::Joystick::Create(world, *_joystickCanvas);
        // Under every other widget of its canvas: buttons drawn later are hit first.
        _joystick->transform().SetAsFirstSibling();
    }

    // These are plain pointers, some into objects this installer owns, such as the movement config
    // inside _movementCore. The vibration service and the camera may stay null; the four tested
    // below may not.
    PlayerInstanceController::Services s;
    s.dataProvider = container.TryResolve<IDataProvider>();
    s.playerResourceService = container.TryResolve<IPlayerResourceService>();
    s.experienceService = container.TryResolve<IExperienceService>();
    s.truckUpgradesData = container.TryResolve<TruckUpgradesData>();
    s.vibration = container.TryResolve<IVibrationService>();
    s.input = _input.get();
    s.movementConfig = &_movementCore->Arcade();
    s.movementCore = _movementCore.get();
    s.modelConfig = _modelConfig.get();
    s.catalog = container.TryResolve<TrashCatalog>();
    if (engine::Camera* camera = engine::Camera::Main(world)) s.camera = &camera->transform();
    // The installer still binds itself before leaving, so code that resolves it finds it, with a
    // null Player().
    if (!s.dataProvider || !s.playerResourceService || !s.experienceService || !s.truckUpgradesData) {
        engine::Log::Error("[PlayerInstaller] The store, resources, experience or truck upgrades are missing; no truck");
        container.BindInstance<PlayerInstaller>(*this);
        return;
    }

    try {
        // With a layout file, the whole home area is built around the player. With an empty name,
        // only the transfers and the player are made, and the spawn comes from the location
        // installer when one is bound, else from _spawnPosition, by default (0, 0, -8).
        if (!_homeAreaFile.empty()) {
            HomeAreaLayout layout = HomeAreaLayout::Load(assets / _homeAreaFile);
            _area = HomeArea::Build(world, layout, *s.catalog, s, s.vibration);
        } else {
            engine::Vec3 spawn = _spawnPosition;
            if (auto* locations = container.TryResolve<LocationInstaller>()) spawn = locations->TruckSpawnPosition();
            _area.Transfers = &HomeArea::CreateTransfers(world);
            _area.Player = &HomeArea::CreatePlayer(world, spawn, s, _notEnoughStorageMinInterval);
        }
    } catch (const std::exception& ex) {
        engine::Log::Error("[PlayerInstaller] The player could not be built: {}", ex.what());
    }

    // Each part is tested by itself, because a failed build can leave some of them null: if
    // CreatePlayer throws, Transfers is already set and still gets bound.
    if (_area.Player) {
        container.BindInstance<PlayerInstanceController>(*_area.Player);
        // The upgrade dialog's skin panel shows and changes the truck's skin through it.
        container.BindInstance<TruckModelController>(_area.Player->ModelController());
        if (Zorbel* truck = _area.Player->Instance())
            engine::Log::Info("[PlayerInstaller] Player truck ready at ({:.1f}, {:.1f}, {:.1f})", truck->transform().Position().x,
                              truck->transform().Position().y, truck->transform().Position().z);
    }
    if (_area.Transfers) container.BindInstance<TransferAnimationController>(*_area.Transfers);
    if (_area.Exchanger) container.BindInstance<ExchangerInteractiveObject>(*_area.Exchanger);
    if (_area.RepairZone) container.BindInstance<HealthOperator>(*_area.RepairZone);
    container.BindInstance<PlayerInstaller>(*this);
}

// The audio controller and the world's exchanger are looked up before the early return, so
// PlayClip and ExchangerPosition can use them even without a player.
void PlayerInstaller::OnContainerStarted(engine::Container& container) {
    _audio = container.TryResolve<AudioController>();
    if (auto* locations = container.TryResolve<LocationInstaller>()) _worldExchanger = locations->Exchanger();
    if (!_area.Player) return;

    _storageFull = _area.Player->StorageFullSignalled.Connect(
        [this] { PlayFeedback(static_cast<int>(SoundPlayer::SoundType::ON_STORAGE_FULL), "storage_full", StorageFullVolume); });
    if (_area.Transfers) {
        // Each piece lands with a soft knock; the last coin gets the louder COIN_LAST on top.
        _area.Transfers->SetObjectSound([this](TransferAnimationObjectType type, bool started) {
            // The callback reports both the start and the end of a flight; only the landing is
            // heard.
            if (started) return;
            PlayClip(type == TransferAnimationObjectType::COIN ? "coin" : "collect", LandingVolume);
        });
        _lastCoin = _area.Transfers->LastCoinArrived.Connect(
            [this] { PlayFeedback(static_cast<int>(SoundPlayer::SoundType::COIN_LAST), "coin", LastCoinVolume); });
    }
    _saleSound = GameEvents::Of<PlayerTrashSold>().Connect([this](const PlayerTrashSold&) { PlayClip("sell", SaleVolume); });
}

// Falls back step by step: own exchanger, world exchanger, the player's spawn, and last the
// authored position, so it gives a usable point even when nothing was built.
engine::Vec3 PlayerInstaller::ExchangerPosition() const {
    if (_area.Exchanger) return _area.Exchanger->ExchangeAreaCenter();
    if (_worldExchanger) return _worldExchanger->ExchangeAreaCenter();
    return _area.Player ? _area.Player->SpawnPosition() : _spawnPosition;
}

// Tries the authored sound first and plays the named clip only when there is no audio controller
// or no record of the type. A full storage thus plays ON_STORAGE_FULL, or else the clip
// "storage_full", at 0.9 either way.
void PlayerInstaller::PlayFeedback(int soundType, const char* fallbackClip, float volume) {
    if (_audio) {
        try {
            _audio->GetSoundPlayer().PlaySoundByType(static_cast<SoundPlayer::SoundType>(soundType), volume);
            return;
        } catch (const std::out_of_range&) {
            // No record of that type in the authored sound player: play the clip ourselves.
        }
    }
    PlayClip(fallbackClip, volume);
}

void PlayerInstaller::PlayClip(const char* clip, float volume) {
    const engine::AudioClip* c = engine::AudioSystem::Of(GetWorld()).Clip(clip);
    // An unknown clip name is silent, not an error.
    if (!c) return;
    if (_audio) {
        _audio->GetSoundPlayer().PlaySound(c, volume);
        return;
    }
    // Made on first need and then reused, so a scene with an audio controller never gets this
    // extra source.
    if (!_fallbackSource) _fallbackSource = &gameObject().AddComponent<engine::AudioSource>();
    _fallbackSource->SetClip(c);
    _fallbackSource->SetVolume(volume);
    _fallbackSource->Play();
}

// The three connected handlers capture this, so they must be cut before the installer is freed.
void PlayerInstaller::OnDestroy() {
    _storageFull.Disconnect();
    _lastCoin.Disconnect();
    _saleSound.Disconnect();
}

}  // namespace game
