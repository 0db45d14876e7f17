#pragma once
// Registers the skin stands with their authored fields.
namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterSkinStandComponents(engine::ComponentRegistry& registry);

}  // namespace game
