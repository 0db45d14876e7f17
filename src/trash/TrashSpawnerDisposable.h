#pragma once
// TrashSpawnerDisposable: places one piece at each of its points once per game; a collected
// piece is remembered in the save and never comes back.
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "trash/SpawnerType.h"
#include "trash/TrashEventArgs.h"
#include "trash/TrashModelPair.h"

#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class IDataProvider;
class ITrashPool;
class Trash;

class TrashSpawnerDisposable : public engine::Component {
public:
    static constexpr const char* SpawnerStatePref = "Spawner.DisposableSpawner_";

    struct SpawnPointInfo {
        engine::Transform* Parent = nullptr;
        game::Trash* Instance = nullptr;
    };

    // Authored.
    void SetSpawnerType(SpawnerType type) { _spawnerType = type; }
    void SetTrashModelPair(const TrashModelPair* pair) { _pair = pair; }
    // The authored pair name, resolved against the trash catalogue by the installer.
    void SetPairName(std::string name) { _pairName = std::move(name); }
    const std::string& PairName() const { return _pairName; }
    const TrashModelPair* GetTrashModelPair() const { return _pair; }
    void AddSpawnPoint(engine::Transform& point) { _spawnPoints.push_back({&point, nullptr}); }

    void Initialize(IDataProvider& dataProvider, ITrashPool& trashPool);

    bool AllTrashCollected() const;
    bool DisposableTrashIsCollected(int index) const;
    void SetTrashAsCollected(int index);
    const std::vector<SpawnPointInfo>& SpawnPoints() const { return _spawnPoints; }
    SpawnerType GetSpawnerType() const { return _spawnerType; }

    void Start() override;

private:
    std::string KeyOf(int index) const;
    engine::Routine Place();
    void OnCollectingStopped(const TrashCollectingStoppedEventArgs& e);

    SpawnerType _spawnerType = SpawnerType::NONE;
    const TrashModelPair* _pair = nullptr;
    std::string _pairName;
    std::vector<SpawnPointInfo> _spawnPoints;
    IDataProvider* _dataProvider = nullptr;
    ITrashPool* _trashPool = nullptr;
    std::vector<engine::ScopedConnection> _connections;
};

}  // namespace game
