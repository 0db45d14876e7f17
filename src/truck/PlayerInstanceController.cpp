/*
 * Builds the truck's long-lived modules once at start, then puts a truck object on top of them and
 * replaces that object after each death. Configure must run before Initialize, since the first
 * truck needs the template and spawn position. A wreck first detaches the modules from the old
 * agents, and the truck's Died event then brings in the replacement. The controller also passes
 * the truck's location and spawner events on to its own listeners, tracks the single active quest
 * and throttles the storage-full signal.
 */
#include "truck/PlayerInstanceController.h"

#include "audio/IVibrationService.h"
#include "engine/base/Log.h"
#include "engine/base/RecoverableError.h"
#include "engine/scene/GameObject.h"
#include "trash/TrashCatalog.h"
#include "truck/HealthAgent.h"
#include "truck/MovementCoreAgent.h"
#include "truck/TrashCollectorAgent.h"
#include "truck/Zorbel.h"

#include <chrono>

namespace game {

void PlayerInstanceController::Configure(engine::ObjectBuilder truckTemplate, engine::Vec3 spawnPosition,
                                         float notEnoughStorageMinInterval) {
    _truckTemplate = std::move(truckTemplate);
    _spawnPosition = spawnPosition;
    _notEnoughStorageMinVibrationInterval = notEnoughStorageMinInterval;
}

void PlayerInstanceController::Initialize(const Services& services) {
    _services = services;
    // A damaged stored value (a characteristic, the storage content) is reset as it is reported:
    // building the modules again reads the default and the truck is built.
    engine::RetryRecovering("PlayerInstanceController", [this] { InitTruckModules(); });
    InstantiateTruck();
}

// Creation order follows the dependencies: the collector is built over the storage, and the
// movement core may be given the collector. The body can run again after a recovered error, so
// each module is created afresh here.
void PlayerInstanceController::InitTruckModules() {
    Services& s = _services;
    _characteristics = std::make_unique<TruckCharacteristicsManager>(*s.dataProvider, *s.truckUpgradesData);

    _storage = std::make_unique<TrashStorage>(*s.dataProvider, *s.experienceService, *s.playerResourceService);
    if (s.catalog) {
        int restored = _storage->RestoreContent(*s.catalog);
        if (restored > 0) engine::Log::Info("[PlayerInstanceController] Restored {} unsold pieces", restored);
    }
    _storage->SetCharacteristicsManager(*_characteristics);
    _collector = std::make_unique<TrashCollector>(*_storage);
    _collector->SetCharacteristicsManager(*_characteristics);
    _collector->NotEnoughStorageForCollect.Subscribe(this, &PlayerInstanceController::CollectorOnNotEnoughStorage);

    if (s.movementCore)
        _movementCore = s.movementCore->CreateMovementCore(*s.input, s.camera, *_collector);
    else
        _movementCore = std::make_unique<MovementCore>(*s.movementConfig, *s.input, s.camera);
    // IMovementCore may be implemented by a core without upgrades, hence the cast; such a core
    // just gets no characteristics manager.
    if (auto* upgradeable = dynamic_cast<UpgradeableTruckModule*>(_movementCore.get()))
        upgradeable->SetCharacteristicsManager(*_characteristics);

    _health = std::make_unique<HealthController>();
    _health->HealthChanged.Subscribe([this](const HealthChangedEventArgs& e) {
        if (e.IsDamage() && _services.vibration) _services.vibration->Vibrate(VibrationType::MEDIUM);
    });
    _health->HealthEnded.Subscribe([this] {
        // Repeated HealthEnded events for one truck stop here; InstantiateTruck clears the flag
        // for the next truck.
        if (_heavyVibrated) return;
        _heavyVibrated = true;
        if (_services.vibration) _services.vibration->Vibrate(VibrationType::HEAVY);
    });
    _health->SetCharacteristicsManager(*_characteristics);
    if (s.modelConfig) _modelConfig = *s.modelConfig;
    _modelPool = std::make_unique<TruckModelPool>(GetWorld(), &transform());
    _modelController = std::make_unique<TruckModelController>(*s.dataProvider, *this, nullptr, _modelConfig, *_modelPool);
}

void PlayerInstanceController::InstantiateTruck() {
    engine::GameObject& go = GetWorld().Instantiate("Truck", _truckTemplate, &transform());
    go.transform().SetPosition(_spawnPosition);
    go.transform().SetRotation(engine::Quat(1, 0, 0, 0));
    Zorbel* truck = go.GetComponent<Zorbel>();
    if (!truck) throw std::runtime_error("The truck template has no Zorbel component");
    truck->Initialize(*this);
    go.transform().Rotate(engine::vec3::Up, 180.0f, engine::Space::World);
    // The pose above was written to the transform only; the teleport hands the final pose, half
    // turn included, to the agent so its body starts there too.
    if (auto* agent = truck->GetMovementCoreAgent()) agent->Teleport(go.transform().Position(), go.transform().Rotation());
    // Set before InstanceChanged, so a listener that calls Instance() already gets the new truck.
    _instance = truck;
    _heavyVibrated = false;
    InstanceChanged.Invoke(*truck);
    _diedConnection = truck->Died.Connect([this] { TruckOnDied(); });
    _locationConnection = truck->LocationChanged.Connect([this](GameLocation& l) { OnLocationChanged(l); });
    _spawnerConnection = truck->SpawnerVisited.Connect([this](CompositeSpawner* spawner) {
        _lastVisitedSpawner = spawner;
        SpawnerVisited.Invoke();
    });
}

bool PlayerInstanceController::TryTriggerQuest(IPlayerQuest& quest) {
    // The quest already held gets true again without a second QuestAccepted; a different one is
    // refused.
    if (_activeQuest) return _activeQuest == &quest;
    _activeQuest = &quest;
    QuestAccepted.Invoke();
    _questConnection = quest.ListenQuestCompleted([this] {
        _questConnection.Disconnect();
        // Cleared before the event, so a QuestCompleted listener can already trigger the next
        // quest.
        _activeQuest = nullptr;
        QuestCompleted.Invoke();
    });
    return true;
}

void PlayerInstanceController::ReleaseQuest(IPlayerQuest& quest) {
    if (_activeQuest != &quest) return;
    _questConnection.Disconnect();
    _activeQuest = nullptr;
    // Raised for a released quest as well, so listeners cannot take this event as proof that the
    // quest was fulfilled.
    QuestCompleted.Invoke();
}

void PlayerInstanceController::OnLocationChanged(GameLocation& location) {
    _currentLocation = &location;
    LocationChanged.Invoke(location);
}

void PlayerInstanceController::OnTruckWrecked(Zorbel&) {
    // The wreck's agents are destroyed now: drop every reference the modules hold to them.
    _collector->Reset();
    _movementCore->ReleaseAgent();
}

// Swaps the dead truck for a new one. The old pointer is saved first because InstantiateTruck
// overwrites _instance, and the connections are cut so late events from the wreck no longer
// arrive. Health is restored before the new truck is built, so that truck does not start on ended
// health.
void PlayerInstanceController::TruckOnDied() {
    Zorbel* old = _instance;
    _diedConnection.Disconnect();
    _locationConnection.Disconnect();
    _spawnerConnection.Disconnect();
    ++_deaths;
    _health->FullyRestore();
    _collector->Reset();
    InstantiateTruck();
    if (old) GetWorld().Destroy(old->gameObject(), 1.0f);
}

void PlayerInstanceController::CollectorOnNotEnoughStorage() {
    engine::DateTime now = GetWorld().Clock().UtcNow();
    auto interval = std::chrono::milliseconds(static_cast<long long>(_notEnoughStorageMinVibrationInterval * 1000));
    // With an interval of 3 s and a signal at second 10, a call at 12.9 is dropped and one at 13
    // passes. Dropped calls leave the stored time alone, so constant calls still signal about
    // every 3 s. DateTimeMin means nothing was signalled yet, and the first call goes through.
    if (_lastStorageFullSignal != engine::DateTimeMin() && _lastStorageFullSignal + interval > now) return;
    _lastStorageFullSignal = now;
    StorageFullSignalled.Invoke();
}

}  // namespace game
