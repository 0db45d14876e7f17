#pragma once
// SpawnerUnitTimer: the persisted production clock of one composite spawner unit: how many
// pieces are present and when the next one is due, in UTC so production goes on while the game
// is closed.
#include "engine/time/Clock.h"
#include "trash/SpawnerType.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class IDataProvider;

class SpawnerUnitTimer {
public:
    // trashTypeName: the member name of the unit's trash kind (part of the spawn-time key, so two
    // units of one spawner producing the same kind share it).
    SpawnerUnitTimer(IDataProvider& dataProvider, const engine::IClock& clock, SpawnerType spawnerType, int unitId,
                     std::string_view trashTypeName, float spawnDelay, int maxObjectsAmount);

    static std::string InstancesAmountKey(SpawnerType spawnerType, int unitId);
    static std::string NextSpawnTimeKey(SpawnerType spawnerType, std::string_view trashTypeName);

    std::int64_t SavedObjectsAmount() const;
    void SetSavedObjectsAmount(std::int64_t value);
    engine::DateTime NextSpawnTime() const;
    void SetNextSpawnTime(engine::DateTime value);

    // Authored values with the debug multipliers applied.
    float SpawnDelay() const { return _spawnDelay * _delayMultiplier; }
    int MaxObjectAmount() const { return static_cast<int>(static_cast<float>(_maxObjectsAmount) * _maxMultiplier); }
    // Refused (false) when the result would be ≤ 0 pieces / under 0.1 s.
    bool SetMaxObjectsMultiplier(float value);
    bool SetSpawnDelayMultiplier(float value);

    // The pieces that should be present now, counting what was produced while the game was
    // closed; stored as the new amount. A never-played unit starts full.
    std::int64_t RestoreCount();
    // −1 when full; else seconds until the next piece.
    double GetSecondsBeforeSpawn() const;
    // A piece was produced now.
    void OnSpawned();
    // A piece was collected; the clock restarts from now unless production was already running.
    void OnCollected(bool productionRunning);

    engine::DateTime Now() const { return _clock.UtcNow(); }

private:
    IDataProvider& _dataProvider;
    const engine::IClock& _clock;
    std::string _amountKey;
    std::string _nextSpawnKey;
    float _spawnDelay;
    int _maxObjectsAmount;
    float _maxMultiplier = 1.0f;
    float _delayMultiplier = 1.0f;
};

}  // namespace game
