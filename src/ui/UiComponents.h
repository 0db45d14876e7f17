#pragma once
// UiComponents: registers the scene components of the game's dialogs and HUD with the readers of
// their authored fields.
namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterUiComponents(engine::ComponentRegistry& registry);

}  // namespace game
