#pragma once
// DesktopComponents: registers the desktop's menus, captions and installer with the readers of
// their authored fields.
namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterDesktopComponents(engine::ComponentRegistry& registry);

}  // namespace game
