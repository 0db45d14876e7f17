#pragma once
// TutorServices: the collaborators the tutorial's content works with, handed from the launcher to
// the controller and on to the content. Any may be missing in a trimmed scene (tests); a step
// that needs a missing one logs and waits.
#include <vector>

namespace engine {
class World;
}

namespace game {

class BonusSpawnersController;
class BotSpawner;
class CanvasCharactersController;
class GameTasksController;
class HudItemsVisibilityController;
class IDataProvider;
class IDialogController;
class LocationController;
class Navigation;
class PlayerInstanceController;
class QuestBuilder;
class TaskBoardController;
class TutorItemsSpawner;
class TutorWorldTriggersController;
struct TutorData;

struct TutorServices {
    PlayerInstanceController* Player = nullptr;
    CanvasCharactersController* Characters = nullptr;
    TutorItemsSpawner* ItemsSpawner = nullptr;
    TutorWorldTriggersController* Triggers = nullptr;
    HudItemsVisibilityController* HudItems = nullptr;
    LocationController* Locations = nullptr;
    const TutorData* StepsData = nullptr;
    IDataProvider* Store = nullptr;
    TaskBoardController* TaskBoard = nullptr;
    BotSpawner* Bots = nullptr;
    IDialogController* Dialogs = nullptr;
    engine::World* World = nullptr;  // to find the open dialog a step talks about
    std::vector<BonusSpawnersController*> BonusSpawners;
    GameTasksController* GameTasks = nullptr;
    game::Navigation* Navigation = nullptr;    // the player's navigation pointers
    QuestBuilder* HomeQuestBuilder = nullptr;  // when the polygon location names none
};

}  // namespace game
