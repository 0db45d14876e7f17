#pragma once
// BonusComponents: registers the bonus, quest and character components of the prefabs and the
// game scene, with the readers of their authored fields.
namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterBonusComponents(engine::ComponentRegistry& registry);

}  // namespace game
