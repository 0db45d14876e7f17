#pragma once
// PortComponents: registers the container yard's component types (assets/world/port_yard.json):
// container positions, cranes and the cranes controller, with the readers of their fields.
namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterPortComponents(engine::ComponentRegistry& registry);

}  // namespace game
