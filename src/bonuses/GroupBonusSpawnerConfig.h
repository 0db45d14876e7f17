#pragma once
// GroupBonusSpawnerConfig: the rhythm of one group of bonus spawn points.
namespace game {

struct GroupBonusSpawnerConfig {
    float _spawnInterval = 60.0f;  // seconds between two bonuses of the group
    float SpawnInterval() const { return _spawnInterval; }
};

}  // namespace game
