/*
 * Joins a persisted timer, a condition observer and a set of reusable pieces into one unit that
 * its owner can steer and watch. Saved amounts and times pass straight through to the timer, while
 * the enabled, started and available state lives only in memory. The shared items and the authored
 * data are held by reference, so both must outlive the unit. Commands come in through SetEnabled,
 * UpdateUnitAccess and the multipliers, and results go out through the two events.
 */
#pragma once
// CompositeSpawnerUnit: one producer of a composite spawner: keeps up to its maximum of one
// trash kind in its landing area, one new piece per spawn delay (also while the game is
// closed), locked behind its access conditions.
#include "engine/base/Event.h"
#include "engine/time/Routine.h"
#include "trash/CompositeSpawnerData.h"
#include "trash/SpawnerUnitTimer.h"
#include "trash/TrashEventArgs.h"
#include "trash/UnitConditionObserver.h"

#include <memory>
#include <vector>

namespace engine {
class Transform;
class IClock;
}  // namespace engine

namespace game {

class Barrier;
class CompositeSpawner;
class GarbageParent;
class IDataProvider;
class IExperienceService;
class ITrashPool;
class Trash;
class IPlayerTrashStorage;

// Shared by all units of one spawner.
struct SpawnerCommonItems {
    CompositeSpawner* ParentSpawner = nullptr;  // also runs the units' routines
    const CompositeSpawnerData* SpawnerData = nullptr;
    IDataProvider* DataProvider = nullptr;
    IPlayerTrashStorage* PlayerStorage = nullptr;  // the player's storage (conditions)
    IExperienceService* ExperienceService = nullptr;
    ITrashPool* TrashPool = nullptr;
    const engine::IClock* Clock = nullptr;  // UTC
};

class CompositeSpawnerUnit {
public:
    // Scene references, not owned. Without a GarbageParent, restored pieces lie at the spawner's
    // own position and new ones stay at the appearing point.
    struct UnitViewItems {
        game::GarbageParent* GarbageParent = nullptr;
        engine::Transform* PopUpPosition = nullptr;
        // Needed for producing: ShowInstanceAnimated throws std::logic_error when it is null.
        // Restored pieces do not use it.
        engine::Transform* TrashAppearingStartPoint = nullptr;
        // The barrier is driven only when this is true and Barrier is also set.
        bool HasBarrier = false;
        game::Barrier* Barrier = nullptr;
    };

    // Throws std::invalid_argument when data has no trash pair. Loading goes on in a routine
    // afterwards, so the unit is ready only once IsStarted returns true.
    CompositeSpawnerUnit(const UnitViewItems& viewItems, SpawnerCommonItems& commonItems, const SpawnerUnitData& data, int unitId,
                         bool enabled);
    ~CompositeSpawnerUnit();
    // The event handlers capture this, so the unit has to stay at one address; deleting the copies
    // also rules out moves.
    CompositeSpawnerUnit(const CompositeSpawnerUnit&) = delete;
    CompositeSpawnerUnit& operator=(const CompositeSpawnerUnit&) = delete;

    // Raised when the conditions become met, not when SetEnabled opens the unit.
    engine::Event<CompositeSpawnerUnit&> OnBecameAvailable;
    // Raised for completed collections only, after the amounts have been lowered.
    engine::Event<> TrashCollected;

    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }
    void UpdateUnitAccess();
    double GetSecondsBeforeSpawn() const { return _timer.GetSecondsBeforeSpawn(); }
    // Both multiplier setters return false and keep the former value when the timer refuses the
    // new one; an accepted value also starts idle production.
    bool SetMaxObjectsMultiplier(float value);
    bool SetSpawnDelayMultiplier(float value);

    const SpawnerUnitData& UnitData() const { return _data; }
    const UnitViewItems& ViewItems() const { return _viewItems; }
    // Includes collected pieces waiting for reuse, so its size can exceed the number of pieces
    // lying there.
    const std::vector<Trash*>& InternalTrash() const { return _internalTrash; }
    std::int64_t AvailableTrashInside() const { return _availableTrashInside; }
    CompositeSpawner& ParentSpawner() const { return *_common.ParentSpawner; }
    int UnitId() const { return _unitId; }
    std::int64_t SavedObjectsAmount() const { return _timer.SavedObjectsAmount(); }
    void SetSavedObjectsAmount(std::int64_t v) { _timer.SetSavedObjectsAmount(v); }
    engine::DateTime NextSpawnTime() const { return _timer.NextSpawnTime(); }
    void SetNextSpawnTime(engine::DateTime t) { _timer.SetNextSpawnTime(t); }
    float SpawnDelay() const { return _timer.SpawnDelay(); }
    int MaxObjectAmount() const { return _timer.MaxObjectAmount(); }
    bool IsAccessConditionsMet() const { return _observer && _observer->IsConditionsMet(); }
    bool IsStarted() const { return _started; }
    bool IsProducing() const { return _spawnRoutine.IsRunning(); }

private:
    engine::Routine StartUp();
    engine::Routine SpawnRoutine();
    void StartSpawnRoutineIfIdle();
    void RestoreTrash();
    Trash& GetFreeInstance();
    void ShowInstanceAnimated(Trash& trash);
    void OnTrashCollectingStopped(const TrashCollectingStoppedEventArgs& e);
    void OnConditionsBecameMet();

    UnitViewItems _viewItems;
    SpawnerCommonItems& _common;
    const SpawnerUnitData& _data;
    int _unitId;
    bool _enabled;
    SpawnerUnitTimer _timer;
    std::unique_ptr<UnitConditionObserver> _observer;
    std::vector<Trash*> _internalTrash;
    std::vector<engine::ScopedConnection> _trashConnections;
    // Declared after _observer and so destroyed before it, while the event it is connected to
    // still exists.
    engine::ScopedConnection _conditionsConnection;
    // Set by RestoreTrash, then raised per spawn and lowered per collection. It stays 0 in a
    // locked empty-by-default unit even if the saved amount is higher.
    std::int64_t _availableTrashInside = 0;
    engine::RoutineHandle _spawnRoutine;
    bool _started = false;
    bool _trashRestored = false;  // restores once per run, however often access is updated
};

}  // namespace game
