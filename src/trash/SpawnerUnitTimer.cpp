/*
 * Turns two saved values, an amount and a due time, into the number of pieces to show and the wait
 * for the next one. Reads and writes go straight to the data provider; only the keys, the authored
 * numbers and the multipliers are kept here. RestoreCount credits the time that has passed,
 * GetSecondsBeforeSpawn gives the remaining wait, and OnSpawned and OnCollected move the saved
 * values on.
 */
#include "trash/SpawnerUnitTimer.h"

#include "core/save/IDataProvider.h"

#include <algorithm>
#include <cmath>

namespace game {

SpawnerUnitTimer::SpawnerUnitTimer(IDataProvider& dataProvider, const engine::IClock& clock, SpawnerType spawnerType, int unitId,
                                   std::string_view trashTypeName, float spawnDelay, int maxObjectsAmount)
    : _dataProvider(dataProvider),
      _clock(clock),
      _amountKey(InstancesAmountKey(spawnerType, unitId)),
      _nextSpawnKey(NextSpawnTimeKey(spawnerType, trashTypeName)),
      _spawnDelay(spawnDelay),
      _maxObjectsAmount(maxObjectsAmount) {}

std::string SpawnerUnitTimer::InstancesAmountKey(SpawnerType spawnerType, int unitId) {
    // BEACH_2 with unit 0 gives Spawner.Instances_amount_BEACH_2_0. A change to any part of the
    // key loses touch with amounts already saved.
    return "Spawner.Instances_amount_" + std::string(ToString(spawnerType)) + "_" + std::to_string(unitId);
}

std::string SpawnerUnitTimer::NextSpawnTimeKey(SpawnerType spawnerType, std::string_view trashTypeName) {
    return "Spawner.Next_spawn_time_" + std::string(ToString(spawnerType)) + "_" + std::string(trashTypeName);
}

std::int64_t SpawnerUnitTimer::SavedObjectsAmount() const { return _dataProvider.GetLong(_amountKey); }
void SpawnerUnitTimer::SetSavedObjectsAmount(std::int64_t value) { _dataProvider.SetLong(_amountKey, value); }
engine::DateTime SpawnerUnitTimer::NextSpawnTime() const { return _dataProvider.GetDateTime(_nextSpawnKey); }
void SpawnerUnitTimer::SetNextSpawnTime(engine::DateTime value) { _dataProvider.SetDateTime(_nextSpawnKey, value); }

bool SpawnerUnitTimer::SetMaxObjectsMultiplier(float value) {
    // Tested after truncation, as MaxObjectAmount truncates too: 5 pieces times 0.1 becomes 0 and
    // is refused, times 0.3 becomes 1 and is accepted.
    if (static_cast<int>(static_cast<float>(_maxObjectsAmount) * value) <= 0) return false;
    _maxMultiplier = value;
    return true;
}

bool SpawnerUnitTimer::SetSpawnDelayMultiplier(float value) {
    if (_spawnDelay * value < 0.1f) return false;
    _delayMultiplier = value;
    return true;
}

std::int64_t SpawnerUnitTimer::RestoreCount() {
    const float d = SpawnDelay();
    const engine::DateTime next = NextSpawnTime();
    // The due time minus one delay is the moment of the last spawn. DateTimeMin is kept as it is,
    // since nothing earlier can be represented; the huge elapsed time then clamps to the maximum.
    // Example: delay 10 s, 2 saved, due 25 s ago gives 35 s elapsed, 3.5 + 2 = 5.5, so 5 pieces.
    const engine::DateTime last = next == engine::DateTimeMin() ? next : next - engine::SecondsToDuration(static_cast<double>(d));
    const float elapsed = static_cast<float>(engine::DurationToSeconds(Now() - last));
    // Single precision, so saved counts come out as they always have; a clock set back lowers the
    // count, never below zero.
    float count = std::floor(elapsed / d + static_cast<float>(SavedObjectsAmount()));
    count = std::clamp(count, 0.0f, static_cast<float>(MaxObjectAmount()));
    const auto result = static_cast<std::int64_t>(count);
    SetSavedObjectsAmount(result);
    return result;
}

double SpawnerUnitTimer::GetSecondsBeforeSpawn() const {
    if (SavedObjectsAmount() >= MaxObjectAmount()) return -1.0;
    const engine::DateTime now = Now();
    const engine::DateTime next = NextSpawnTime();
    if (next > now) return engine::DurationToSeconds(next - now);
    const double d = SpawnDelay();
    // For a due time in the past, the wait is what remains of the current interval: delay 10 s and
    // due 25 s ago leaves 10 - 5 = 5 s. The remainder is below the delay, so the result stays
    // above 0 and cannot be mistaken for the -1 of a full unit.
    return d - std::fmod(engine::DurationToSeconds(now - next), d);
}

void SpawnerUnitTimer::OnSpawned() {
    SetNextSpawnTime(Now() + engine::SecondsToDuration(SpawnDelay()));
    SetSavedObjectsAmount(SavedObjectsAmount() + 1);
}

void SpawnerUnitTimer::OnCollected(bool productionRunning) {
    SetSavedObjectsAmount(SavedObjectsAmount() - 1);
    if (!productionRunning) SetNextSpawnTime(Now() + engine::SecondsToDuration(SpawnDelay()));
}

}  // namespace game
