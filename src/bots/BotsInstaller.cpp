/*
 * Sets up a scene's truck bots and enemies in two steps. InstallBindings loads the config, puts
 * its tuning into the world and creates the spawner and the enemies' object without starting
 * either. OnContainerStarted then looks up the locations and the player, bakes the navigation mesh
 * and initializes both. From then on Update counts the open gates at intervals and refreshes the
 * mesh when that number changes.
 */
#include "bots/BotsInstaller.h"

#include "audio/IVibrationService.h"
#include "bots/BotSpawner.h"
#include "bots/EnemiesPlacement.h"
#include "bots/TruckBotFactory.h"
#include "camera/CameraController.h"
#include "engine/assets/AssetStore.h"
#include "engine/base/Log.h"
#include "engine/physics/NavMesh.h"
#include "engine/scene/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "trash/TrashObjectPool.h"
#include "truck/PlayerInstanceController.h"
#include "world/LocationGatesController.h"
#include "world/LocationInstaller.h"

#include <chrono>

namespace game {

// The config exists from construction with the built-in values, so _config can be read even when
// no file loads.
BotsInstaller::BotsInstaller() : _config(std::make_unique<BotsConfig>()) {}
BotsInstaller::~BotsInstaller() = default;

void BotsInstaller::InstallBindings(engine::Container& container) {
    auto* store = container.TryResolve<engine::AssetStore>();
    _assets = store ? store->AssetsDir() : std::filesystem::path("assets");
    try {
        *_config = BotsConfig::Load(_assets / _configFile);
    } catch (const std::exception& ex) {
        engine::Log::Error("[BotsInstaller] {}; the bots play with the built-in numbers", ex.what());
    }
    engine::World& world = GetWorld();
    // Before any bot or enemy exists: their components read the world's tuning as they play.
    BotsTuning::Of(world) = _config->Tuning;
    engine::GameObject& spawnerObject = world.CreateObject("BotSpawner", &transform());
    _spawner = &spawnerObject.AddComponent<BotSpawner>();
    TruckBotSettings settings = _config->TruckBot;
    // The settings are captured by copy because the spawner runs this builder for each new bot,
    // long after this function and its local variable are gone.
    _spawner->SetTemplate([settings](engine::GameObject& root) { BuildTruckBot(root, settings); });
    _spawner->SetDefaultPosition(_config->Spawner.DefaultPosition);
    _spawner->SetRespawnDelay(_config->Spawner.RespawnDelay);
    engine::GameObject& enemiesObject = world.CreateObject("Enemies", &transform());
    _enemies = &enemiesObject.AddComponent<EnemiesPlacement>();
    // The same spawner is bound twice, so code that only freezes bots can ask for the interface
    // alone.
    container.BindInstance<BotSpawner>(*_spawner);
    container.BindInstance<IBotsFreezeService>(*_spawner);
    container.BindInstance<BotsInstaller>(*this);
}

void BotsInstaller::OnContainerStarted(engine::Container& container) {
    auto* locations = container.TryResolve<LocationInstaller>();
    auto* player = container.TryResolve<PlayerInstanceController>();
    auto* vibration = container.TryResolve<IVibrationService>();
    if (!locations || !locations->Locations() || !player) {
        engine::Log::Warning("[BotsInstaller] No world or player in this scene: no bots");
        return;
    }
    _gates = GetWorld().FindObjectsOfType<LocationGatesController>();
    _openGates = OpenGates();
    // Comes before the spawner's Initialize, which may create bots at once, and they need a mesh
    // to drive on.
    BakeNavigation();
    engine::World::Guard("BotSpawner.Initialize",
                         [&] { _spawner->Initialize(*locations->Locations(), *player, locations->TrashPool(), vibration); });
    engine::World::Guard("EnemiesPlacement.Initialize",
                         [&] { _enemies->Initialize(*_config, _assets, container.TryResolve<CameraController>(), player); });
    _nextGateCheck = GetTime().time + _config->Tuning.Navigation.GateCheckInterval;
}

void BotsInstaller::BakeNavigation() {
    engine::NavMesh& nav = engine::NavMesh::Of(GetWorld());
    // Trucks need no finer grid than half a metre; a coarse grid keeps each rebake short.
    engine::NavMeshSettings settings = nav.Settings();
    const BotsTuning::NavigationTuning& tuning = _config->Tuning.Navigation;
    settings.cellSize = tuning.CellSize;
    settings.cellHeight = tuning.CellHeight;
    // With the built-in numbers this is 1.4 * 0.75 = 1.05 m.
    settings.agentRadius = _config->TruckBot.AgentRadius * tuning.AgentRadiusShare;
    settings.agentHeight = tuning.AgentHeight;
    nav.SetSettings(settings);
    auto started = std::chrono::steady_clock::now();
    // An empty result is remembered, and Update then tries a full bake at each check, even if no
    // gate has changed.
    _baked = nav.Bake() != engine::NavBakeResult::Empty;
    engine::Log::Info("[BotsInstaller] Navigation baked: {} polygons in {:.0f} ms", nav.PolygonCount(),
                      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
    if (!_baked) engine::Log::Warning("[BotsInstaller] No navigation mesh: the truck bots stand still");
}

int BotsInstaller::OpenGates() const {
    int open = 0;
    for (auto* gate : _gates)
        if (gate->IsOpen()) ++open;
    return open;
}

void BotsInstaller::Update() {
    // A negative gate count means there is nothing to watch yet. Otherwise frames are skipped
    // until the interval is over: with 2 seconds, a check at 10 allows the next at 12.
    if (_openGates < 0 || GetTime().time < _nextGateCheck) return;
    _nextGateCheck = GetTime().time + _config->Tuning.Navigation.GateCheckInterval;
    int open = OpenGates();
    // An opened gate joins a new location to the mesh the bots drive on.
    if (open != _openGates || !_baked) {
        _openGates = open;
        // Only the tiles the gates touched rebake, one a frame; the bots drive on meanwhile.
        if (_baked)
            engine::NavMesh::Of(GetWorld()).Rebuild();
        else
            BakeNavigation();
    }
}

}  // namespace game
