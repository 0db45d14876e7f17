/*
 * Connects the task system to the scene's container. InstallBindings registers how the task list
 * and its controller are made and has BindInjectors register how the board and the dialog get
 * their services. The factories run later than the installation: the controller's factory resolves
 * the task list, and both injectors resolve the controller. Optional services are looked up with
 * TryResolve and may be null.
 */
#include "tasks/TasksInstaller.h"

#include "audio/AudioController.h"
#include "audio/SoundPlayer.h"
#include "core/save/IDataProvider.h"
#include "core/utils/ContentReader.h"
#include "core/utils/IDelayedCallbackService.h"
#include "core/utils/Localization.h"
#include "engine/assets/AssetStore.h"
#include "engine/base/Log.h"
#include "engine/scene/Container.h"
#include "engine/scene/World.h"
#include "tasks/GameTasksContainer.h"
#include "tasks/GameTasksController.h"
#include "tasks/TaskBoardController.h"
#include "tasks/TasksDialog.h"
#include "truck/PlayerInstanceController.h"
#include "uikit/AnimationSource.h"
#include "uikit/IDialogController.h"
#include "world/LocationController.h"

namespace game {

void TasksInstaller::BindInjectors(engine::Container& container, AnimationSource* animation) {
    container.BindInjector<TaskBoardController>([](engine::Container& c, TaskBoardController& board) {
        // The texts are handed over before Initialize, so they are already in place when the board
        // starts up.
        board.SetTexts(c.TryResolve<Localization>());
        GameTasksController& tasks = c.Resolve<GameTasksController>();
        board.Initialize(tasks, c.TryResolve<IDialogController>(), c.TryResolve<AudioController>());
    });
    container.BindInjector<TasksDialog>([animation](engine::Container& c, TasksDialog& dialog) {
        GameTasksController& tasks = c.Resolve<GameTasksController>();
        // Stays empty without an audio controller; the dialog tests the function before calling
        // it.
        std::function<void()> click;
        if (auto* audio = c.TryResolve<AudioController>())
            click = [audio] {
                // A missing click sound must not stop the handler: the dialog plays the click
                // first and closes afterwards, so an exception here would keep it open.
                try {
                    audio->GetSoundPlayer().PlaySoundByType(SoundPlayer::SoundType::CLICK, 0.1f);
                } catch (const std::out_of_range&) {
                    // Not authored in this scene's sound player: silent.
                }
            };
        dialog.Initialize(tasks, std::move(click), animation, c.TryResolve<Localization>());
    });
}

void TasksInstaller::InstallBindings(engine::Container& container) {
    // The flights of the rewards start at the scene's animation source, one in the game scene.
    auto* world = container.TryResolve<engine::World>();
    // The animation source is looked up now and its pointer captured by the dialog's injector, so
    // it has to exist at installation and outlive the dialogs that use it.
    BindInjectors(container, world ? world->FindObjectOfType<AnimationSource>() : nullptr);
    std::filesystem::path file = _tasksFile.empty() ? GameTasksContainer::FileName : _tasksFile;
    // A relative name is put under the assets folder; an absolute path replaces that folder, as
    // the path operator / defines. Without a store the name is used as it is.
    if (auto* store = container.TryResolve<engine::AssetStore>()) file = store->AssetsDir() / file;
    // The path is captured by value because the factory runs after this method has returned.
    container.BindSingle<GameTasksContainer>([file](engine::Container&) {
        // A faulty task is left out and reported; the others still run.
        ContentReader reader(file);
        auto tasks = std::make_unique<GameTasksContainer>(GameTasksContainer::Read(reader));
        // The problems are complete only after Read has gone through the file, so they are logged
        // here.
        for (const auto& p : reader.Problems()) engine::Log::Error("[TasksInstaller] {}", p);
        return tasks;
    });
    container.BindSingle<GameTasksController>([](engine::Container& c) -> std::unique_ptr<GameTasksController> {
        auto* player = c.TryResolve<PlayerInstanceController>();
        auto* data = c.TryResolve<IDataProvider>();
        // Player and data are passed on as references and so must exist; the location controller
        // and the callback service are passed as pointers and may be absent.
        if (!player || !data) {
            engine::Log::Warning("[TasksInstaller] No player in this scene: no game tasks");
            return nullptr;
        }
        return std::make_unique<GameTasksController>(c.Resolve<GameTasksContainer>(), *player, c.TryResolve<LocationController>(),
                                                     *data, c.TryResolve<IDelayedCallbackService>());
    });
}

}  // namespace game
