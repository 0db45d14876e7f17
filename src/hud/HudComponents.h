#pragma once
// HudComponents: the HUD's component types and the fields of their authored layouts.
namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterHudComponents(engine::ComponentRegistry& registry);

}  // namespace game
