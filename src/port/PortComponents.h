#pragma once
// PortComponents: registers the component types of the port's container yard, with the readers of
// their fields (assets/world/port_yard.json: container positions, cranes, the cranes controller),
// and the port's installer.
namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterPortComponents(engine::ComponentRegistry& registry);

}  // namespace game
