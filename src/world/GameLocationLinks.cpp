// The parts of GameLocation that know the player's truck and the spawners.
#include "analytics/MetricsHub.h"
#include "engine/GameObject.h"
#include "trash/CompositeSpawner.h"
#include "world/GameLocation.h"
#include "world/PlayerTruckQuery.h"

namespace game {

bool CarriesPlayerTruck(const engine::GameObject& object) { return object.Tag() == "Player"; }

std::vector<CompositeSpawner*> GameLocation::Spawners() const { return GetInteractiveObjects<CompositeSpawner>(); }

void GameLocation::SubscribeSpawners() {
    if (!_spawnerConnections.empty()) return;
    for (auto* spawner : Spawners()) {
        _spawnerConnections.push_back(spawner->OnBecameAvailable.Connect([this, spawner](CompositeSpawnerUnit& unit) {
            MetricsHub::Instance().SendEvent(MetricsEvent::SPAWNER_OPEN,
                                             {{"location", std::string(ToString(_type))},
                                              {"spawner_id", std::string(ToString(spawner->GetSpawnerType()))},
                                              {"level", std::to_string(unit.UnitId() + 1)}});
            SpawnerBecameAvailable.Invoke(*this, unit);
        }));
    }
}

void GameLocation::UnsubscribeSpawners() { _spawnerConnections.clear(); }

}  // namespace game
