#pragma once
// BotsComponents: registers the bots' scene components (the installer) with the readers of their fields.
namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterBotsComponents(engine::ComponentRegistry& registry);

}  // namespace game
