// The parts of GameLocation that know the player's truck and the spawners.
#include "core/utils/GameEvents.h"
#include "engine/scene/GameObject.h"
#include "trash/CompositeSpawner.h"
#include "truck/Zorbel.h"
#include "world/GameLocation.h"
#include "world/LocationEvents.h"
#include "world/PlayerTruckQuery.h"

namespace game {

// The player's truck carries its Zorbel on the collider's object (scenes may also tag stand-ins "Player").
bool CarriesPlayerTruck(const engine::GameObject& object) {
    return object.GetComponent<Zorbel>() != nullptr || object.Tag() == "Player";
}

std::vector<CompositeSpawner*> GameLocation::Spawners() const { return GetInteractiveObjects<CompositeSpawner>(); }

void GameLocation::SubscribeSpawners() {
    if (!_spawnerConnections.empty()) return;
    for (auto* spawner : Spawners()) {
        _spawnerConnections.push_back(spawner->OnBecameAvailable.Connect([this, spawner](CompositeSpawnerUnit& unit) {
            GameEvents::Raise(SpawnerOpened{_type, spawner->GetSpawnerType(), unit.UnitId() + 1});
            SpawnerBecameAvailable.Invoke(*this, unit);
        }));
    }
}

void GameLocation::UnsubscribeSpawners() { _spawnerConnections.clear(); }

}  // namespace game
