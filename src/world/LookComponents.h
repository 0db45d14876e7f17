#pragma once
// LookComponents: registers the components that shape how the world looks and stays readable:
// per-place atmosphere and ground textures, water motion, see-through decor between camera and
// truck, and the screen flash on damage.
namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterLookComponents(engine::ComponentRegistry& registry);

}  // namespace game
