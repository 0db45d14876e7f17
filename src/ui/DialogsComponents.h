#pragma once
// DialogsComponents: registers the settings, rate-us, level-up, new-truck, get-boost and bonus
// reward dialogs, the premium shop with its cards and tab bar, and the debug panel.
namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterDialogsComponents(engine::ComponentRegistry& registry);

}  // namespace game
