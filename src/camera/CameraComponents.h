#pragma once
// Registers the camera rig, the see-through adjuster and the decor it fades, with their authored
// fields, and the camera's installer.
namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterCameraComponents(engine::ComponentRegistry& registry);

}  // namespace game
