#pragma once
// BonusSpawnersController: one group of bonus spawn points; while active it places one bonus every
// interval at a random free point, the first half an interval after the start, and starts again
// when a collection frees a point after the group ran out of them.
#include "bonuses/GroupBonusSpawnerConfig.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

#include <vector>

namespace game {

class BonusSpawner;

class BonusSpawnersController final : public engine::Component {
public:
    engine::Event<BonusSpawner&> BonusSpawned;

    // Authored.
    void SetConfig(GroupBonusSpawnerConfig config) { _config = config; }
    void AddSpawner(BonusSpawner& spawner) { _spawnersGroup.push_back(&spawner); }
    const GroupBonusSpawnerConfig& Config() const { return _config; }
    const std::vector<BonusSpawner*>& Spawners() const { return _spawnersGroup; }

    void StartSpawn();
    void StopSpawn();
    bool IsActive() const { return _isActive; }
    bool IsCycleRunning() const { return _cycle.IsRunning(); }
    int BonusesCompleted() const { return _bonusesCompleted; }

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine SpawnCycle();
    void OnSpawnerCollected(BonusSpawner& spawner);

    GroupBonusSpawnerConfig _config;
    std::vector<BonusSpawner*> _spawnersGroup;
    std::vector<std::pair<BonusSpawner*, engine::ScopedConnection>> _collectedConnections;
    engine::RoutineHandle _cycle;
    bool _isActive = false;
    int _bonusesCompleted = 0;
};

}  // namespace game
