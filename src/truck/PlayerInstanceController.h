#pragma once
// PlayerInstanceController: owns the player truck's logic modules for the whole scene and the
// current truck object; rebuilds only the object when the truck dies, so progress survives.
#include "core/save/IDataProvider.h"
#include "economy/IExperienceService.h"
#include "economy/IPlayerResourceService.h"
#include "economy/TruckCharacteristicsManager.h"
#include "economy/TruckUpgradesData.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "truck/HealthController.h"
#include "truck/IPlayerQuest.h"
#include "truck/MovementCore.h"
#include "truck/MovementCoreConfigAbstract.h"
#include "truck/TrashCollector.h"
#include "truck/TrashStorage.h"
#include "truck/TruckModelController.h"
#include "truck/TruckModelPool.h"

#include <memory>

namespace game {

class CompositeSpawner;
class GameLocation;
class IVibrationService;
class TrashCatalog;
class Zorbel;

class PlayerInstanceController final : public engine::Component {
public:
    engine::Event<Zorbel&> InstanceChanged;
    engine::Event<GameLocation&> LocationChanged;
    engine::Event<> SpawnerVisited;
    engine::Event<> QuestAccepted;
    engine::Event<> QuestCompleted;
    // The throttled storage-full signal: the audio layer plays ON_STORAGE_FULL at 0.9 on it.
    engine::Event<> StorageFullSignalled;

    struct Services {
        IDataProvider* dataProvider = nullptr;
        IPlayerResourceService* playerResourceService = nullptr;
        IExperienceService* experienceService = nullptr;
        const IPlayerInputService* input = nullptr;
        const TruckUpgradesData* truckUpgradesData = nullptr;
        MovementCoreConfig* movementConfig = nullptr;  // shared; its maximum speed follows upgrades
        // The movement config the models config names; when set it picks the core (else the arcade
        // core over movementConfig).
        MovementCoreConfigAbstract* movementCore = nullptr;
        const engine::Transform* camera = nullptr;           // may be null (joystick read in world axes)
        IVibrationService* vibration = nullptr;              // optional
        const TrashCatalog* catalog = nullptr;               // to restore the unsold load; optional
        const ModelControllerConfig* modelConfig = nullptr;  // authored models; the built-in set when null
    };

    // Authored: the truck template, the spawn position, the storage-full signal interval (s).
    void Configure(engine::ObjectBuilder truckTemplate, engine::Vec3 spawnPosition, float notEnoughStorageMinInterval);
    // Stores the services, builds the modules and the first truck.
    void Initialize(const Services& services);
    void InitTruckModules();
    void InstantiateTruck();

    Zorbel* Instance() const { return _instance; }
    HealthController& GetHealthController() { return *_health; }
    IMovementCore& GetMovementCore() { return *_movementCore; }
    TrashStorage& GetTrashStorage() { return *_storage; }
    TrashCollector& GetTrashCollector() { return *_collector; }
    TruckModelController& ModelController() { return *_modelController; }
    // The pool the truck's models come from (skin stands borrow copies from it too).
    ITruckModelPool& ModelPool() { return *_modelPool; }
    IPlayerResourceService& PlayerResourceService() { return *_services.playerResourceService; }
    IExperienceService& ExperienceService() { return *_services.experienceService; }
    TruckCharacteristicsManager& TruckCharacteristicManager() { return *_characteristics; }
    CompositeSpawner* LastVisitedSpawner() const { return _lastVisitedSpawner; }
    void SetLastVisitedSpawner(CompositeSpawner* s) { _lastVisitedSpawner = s; }
    GameLocation* CurrentLocation() const { return _currentLocation; }
    engine::Vec3 SpawnPosition() const { return _spawnPosition; }
    int Deaths() const { return _deaths; }

    // The quest the player holds (at most one, from the first contact with its character until it
    // completes). True when the player held none (the quest becomes the active one) or held this one.
    bool TryTriggerQuest(IPlayerQuest& quest);
    // A quest that ends without completing (force-stopped) lets go of the player, so another one
    // can be accepted; nothing happens for a quest the player does not hold.
    void ReleaseQuest(IPlayerQuest& quest);
    IPlayerQuest* ActiveQuest() const { return _activeQuest; }
    bool HasActiveQuest() const { return _activeQuest != nullptr; }

    void OnLocationChanged(GameLocation& location);
    // Called by the truck when its health ends and its agents are going away.
    void OnTruckWrecked(Zorbel& truck);

private:
    void CollectorOnNotEnoughStorage();
    void TruckOnDied();

    Services _services;
    engine::ObjectBuilder _truckTemplate;
    engine::Vec3 _spawnPosition{0, 0, 0};
    float _notEnoughStorageMinVibrationInterval = 3;
    engine::DateTime _lastStorageFullSignal = engine::DateTimeMin();

    std::unique_ptr<TruckCharacteristicsManager> _characteristics;
    std::unique_ptr<TrashStorage> _storage;
    std::unique_ptr<TrashCollector> _collector;
    std::unique_ptr<IMovementCore> _movementCore;
    std::unique_ptr<HealthController> _health;
    Zorbel* _instance = nullptr;
    CompositeSpawner* _lastVisitedSpawner = nullptr;
    IPlayerQuest* _activeQuest = nullptr;
    engine::ScopedConnection _questConnection;
    GameLocation* _currentLocation = nullptr;
    engine::ScopedConnection _diedConnection, _locationConnection, _spawnerConnection;
    bool _heavyVibrated = false;  // per truck: a wreck vibrates once
    int _deaths = 0;
    std::unique_ptr<TruckModelPool> _modelPool;
    ModelControllerConfig _modelConfig = ModelControllerConfig::Default();
    std::unique_ptr<TruckModelController> _modelController;
};

}  // namespace game
