/*
 * Runs a group's spawn routine from enabling to disabling. Each pass picks a free point, waits,
 * asks that spawner for a bonus and listens for its collection. The routine ends when no point is
 * free and the collection handler starts it again, so the points need their services before the
 * group is enabled.
 */
#include "bonuses/BonusSpawnersController.h"

#include "bonuses/BonusSpawner.h"
#include "engine/base/Random.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace game {

void BonusSpawnersController::OnEnable() { StartSpawn(); }

void BonusSpawnersController::OnDisable() { StopSpawn(); }

void BonusSpawnersController::StartSpawn() {
    if (_isActive) return;
    _isActive = true;
    StopRoutine(_cycle);
    _cycle = StartRoutine(SpawnCycle());
}

void BonusSpawnersController::StopSpawn() {
    _isActive = false;
    StopRoutine(_cycle);
    for (BonusSpawner* spawner : _spawnersGroup) spawner->DeactivateBonus();
}

engine::Routine BonusSpawnersController::SpawnCycle() {
    while (true) {
        std::vector<BonusSpawner*> free;
        for (BonusSpawner* s : _spawnersGroup)
            if (s->IsPositionFree() && !s->IsActive() && s->IsInitialized()) free.push_back(s);
        if (free.empty()) co_return;  // a collection starts the next cycle
        BonusSpawner* point = free[GetWorld().Rng().Range(0, static_cast<int>(free.size()))];
        // With an interval of 60 the first bonus is requested at 30 seconds and the next at 90:
        // the second half of one pass and the first half of the next add up.
        engine::WaitForSeconds half(_config.SpawnInterval() * 0.5);
        co_await half;
        point->InstantiateBonus([this, point] { BonusSpawned.Invoke(*point); });
        auto known = std::find_if(_collectedConnections.begin(), _collectedConnections.end(),
                                  [point](const auto& c) { return c.first == point; });
        // One connection per point; it is dropped on collection and made again at the next
        // appearance.
        if (known == _collectedConnections.end())
            _collectedConnections.emplace_back(point,
                                               point->BonusCollected.Connect([this](BonusSpawner& s) { OnSpawnerCollected(s); }));
        engine::WaitForSeconds rest(_config.SpawnInterval() * 0.5);
        co_await rest;
    }
}

void BonusSpawnersController::OnSpawnerCollected(BonusSpawner& spawner) {
    ++_bonusesCompleted;
    std::erase_if(_collectedConnections, [&spawner](const auto& c) { return c.first == &spawner; });
    if (_isActive && !_cycle.IsRunning()) _cycle = StartRoutine(SpawnCycle());
}

}  // namespace game
