#pragma once
// StatesDataBuffer: what every state of one bot's brain shares: the bot's parts, its target and
// the callbacks back to the bot.
#include "engine/base/Math.h"
#include "engine/scene/World.h"

#include <functional>

namespace engine {
class Component;
class NavMeshAgent;
class Transform;
}  // namespace engine

namespace game {

class BotClaimedUnits;
class BotFakeTrashStorage;
class BotHealth;
class CompositeSpawnerUnit;
class LocationController;
class MovementCoreAgent;
class PlayerInstanceController;
class Trash;
class TrashCollector;
class TruckBotBrain;

struct StatesDataBuffer {
    game::LocationController* LocationController = nullptr;
    engine::NavMeshAgent* NavMeshAgent = nullptr;
    BotFakeTrashStorage* Storage = nullptr;
    TrashCollector* Collector = nullptr;
    engine::Component* RoutineRunner = nullptr;  // the bot object
    TruckBotBrain* StateSwitcher = nullptr;
    game::MovementCoreAgent* MovementCoreAgent = nullptr;  // the bot's body
    CompositeSpawnerUnit* TargetUnit = nullptr;
    Trash* TargetTrash = nullptr;
    engine::Vec3 DefaultPosition{0, 0, 0};  // the home point
    game::PlayerInstanceController* PlayerInstanceController = nullptr;
    BotHealth* Health = nullptr;
    engine::ObjectBuilder ExplosionEffect;
    float RespawnDelay = 0;  // not used by the states
    engine::Transform* BotModel = nullptr;
    std::function<void()> OnBotDie;
    BotClaimedUnits* ClaimedUnits = nullptr;  // shared by every bot of the scene
};

}  // namespace game
