#pragma once
// BootComponents: registers the component types that scene and prefab documents of the boot, the
// dialogs and the empty game scene use, with the readers of their authored fields.
namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterBootComponents(engine::ComponentRegistry& registry);

}  // namespace game
