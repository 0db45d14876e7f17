#include "tasks/TasksInstaller.h"

#include "core/save/IDataProvider.h"
#include "core/utils/ContentReader.h"
#include "core/utils/IDelayedCallbackService.h"
#include "engine/assets/AssetStore.h"
#include "engine/base/Log.h"
#include "engine/scene/Container.h"
#include "tasks/GameTasksContainer.h"
#include "tasks/GameTasksController.h"
#include "truck/PlayerInstanceController.h"
#include "world/LocationController.h"

namespace game {

void TasksInstaller::InstallBindings(engine::Container& container) {
    std::filesystem::path file = _tasksFile.empty() ? GameTasksContainer::FileName : _tasksFile;
    if (auto* store = container.TryResolve<engine::AssetStore>()) file = store->AssetsDir() / file;
    container.BindSingle<GameTasksContainer>([file](engine::Container&) {
        // A faulty task is left out and reported; the others still run.
        ContentReader reader(file);
        auto tasks = std::make_unique<GameTasksContainer>(GameTasksContainer::Read(reader));
        for (const auto& p : reader.Problems()) engine::Log::Error("[TasksInstaller] {}", p);
        return tasks;
    });
    container.BindSingle<GameTasksController>([](engine::Container& c) -> std::unique_ptr<GameTasksController> {
        auto* player = c.TryResolve<PlayerInstanceController>();
        auto* data = c.TryResolve<IDataProvider>();
        if (!player || !data) {
            engine::Log::Warning("[TasksInstaller] No player in this scene: no game tasks");
            return nullptr;
        }
        return std::make_unique<GameTasksController>(c.Resolve<GameTasksContainer>(), *player, c.TryResolve<LocationController>(),
                                                     *data, c.TryResolve<IDelayedCallbackService>());
    });
}

}  // namespace game
