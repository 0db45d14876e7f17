#pragma once
// Registers the skin stands with their authored fields, and the skins' installer.
namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterSkinsComponents(engine::ComponentRegistry& registry);

}  // namespace game
