#pragma once
// TruckComponents: registers the scene components of the player's truck, its camera rig and its
// read-out (and the engine's camera rig pieces) with the readers of their authored fields.
namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterTruckComponents(engine::ComponentRegistry& registry);

}  // namespace game
