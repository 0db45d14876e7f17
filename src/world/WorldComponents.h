#pragma once
// WorldComponents: registers the component types of the world layout (assets/world/world.json):
// locations, gates, spawners, decor shapes and volumes, the interactive objects of the home area,
// the navigation and ambient sound controllers and the installer, with the readers of their fields.
namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterWorldComponents(engine::ComponentRegistry& registry);

}  // namespace game
