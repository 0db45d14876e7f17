#pragma once
// PortComponents: registers the component types of the world's attachments, with the readers of
// their fields: the container yard (assets/world/port_yard.json: container positions, cranes, the
// cranes controller) and the volcano's glow (assets/world/volcano.json).
namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterPortComponents(engine::ComponentRegistry& registry);

}  // namespace game
