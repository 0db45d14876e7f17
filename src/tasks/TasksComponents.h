#pragma once
// TasksComponents: the task components scene and prefab documents may name, with their fields.
namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterTasksComponents(engine::ComponentRegistry& registry);

}  // namespace game
