#pragma once
// TasksInstaller: the game scene's task bindings: the authored task list and the tasks
// controller, created on first request over the player's services and the world's locations.
#include "engine/scene/Installer.h"

#include <string>

namespace game {

class AnimationSource;

class TasksInstaller final : public engine::Installer {
public:
    // Authored: the task list under the assets folder.
    void SetTasksFile(std::string file) { _tasksFile = std::move(file); }

    // The task board's and the tasks dialog's injectors: the tasks controller is required; the
    // words, the dialogs, the click sound and the reward flights (from `animation`) are optional.
    static void BindInjectors(engine::Container& container, AnimationSource* animation);
    void InstallBindings(engine::Container& container) override;

private:
    std::string _tasksFile;
};

}  // namespace game
