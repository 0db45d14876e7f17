/*
 * Registers the function that supplies a TutorLauncher with its collaborators. When the injector
 * runs, it fills a TutorServices from the container, the launcher's world and the bonuses
 * installer, then hands it to Initialize. The player and the store are fetched with Resolve as
 * required services, while those fetched with TryResolve may be null.
 */
#include "tutorial/TutorialInstaller.h"

#include "bonuses/BonusesInstaller.h"
#include "bots/BotSpawner.h"
#include "core/save/IDataProvider.h"
#include "core/utils/Localization.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/Container.h"
#include "engine/scene/World.h"
#include "hud/HudItemsVisibilityController.h"
#include "tasks/GameTasksController.h"
#include "tasks/TaskBoardController.h"
#include "truck/Navigation.h"
#include "truck/PlayerInstanceController.h"
#include "tutorial/TutorLauncher.h"
#include "uikit/IDialogController.h"
#include "world/LocationController.h"

namespace game {

void TutorialInstaller::BindInjectors(engine::Container& container) {
    container.BindInjector<TutorLauncher>([](engine::Container& c, TutorLauncher& launcher) {
        // Characters, ItemsSpawner, Triggers and StepsData are not set here and reach Initialize
        // as null.
        TutorServices s;
        s.Player = &c.Resolve<PlayerInstanceController>();
        s.HudItems = c.TryResolve<HudItemsVisibilityController>();
        s.Locations = c.TryResolve<LocationController>();
        s.Store = &c.Resolve<IDataProvider>();
        s.Bots = c.TryResolve<BotSpawner>();
        s.Dialogs = c.TryResolve<IDialogController>();
        s.World = &launcher.GetWorld();
        s.GameTasks = c.TryResolve<GameTasksController>();
        s.Navigation = c.TryResolve<Navigation>();
        // Without this installer the spawner list stays empty and the home quest builder stays
        // null.
        if (auto* bonuses = c.TryResolve<BonusesInstaller>()) {
            s.BonusSpawners = bonuses->Groups();
            s.HomeQuestBuilder = bonuses->HomeQuestBuilder();
        }
        // The board sits on the HUD, one in the game scene.
        s.TaskBoard = launcher.GetWorld().FindObjectOfType<TaskBoardController>();
        // The services are moved away here, so every field has to be filled in before this call.
        launcher.Initialize(std::move(s), c.TryResolve<Localization>(), c.TryResolve<engine::AssetStore>());
    });
}

}  // namespace game
