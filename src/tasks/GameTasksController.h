#pragma once
// GameTasksController: owns every game task for the scene, waits until all of them have had their
// first evaluation, then forwards their progress and state changes to the board, the dialog and
// the tutorial.
#include "engine/base/Event.h"
#include "tasks/GameTask.h"

#include <memory>
#include <vector>

namespace game {

class GameTasksContainer;
class IDataProvider;
class IDelayedCallbackService;
class LocationController;
class PlayerInstanceController;

class GameTasksController {
public:
    // One polling cycle for data and tasks alike: a task still starting is tried again each
    // time, and the controller is ready only once every task has been evaluated.
    static constexpr double InitializingCheckRate = GameTask::TryInitializingRate;

    // `delayed` runs the polling; without it (tests) call Poll() by hand.
    GameTasksController(const GameTasksContainer& container, const GameTaskActionsArgs& args, IDataProvider& dataProvider,
                        IDelayedCallbackService* delayed = nullptr);
    GameTasksController(const GameTasksContainer& container, PlayerInstanceController& player, LocationController* locations,
                        IDataProvider& dataProvider, IDelayedCallbackService* delayed = nullptr);
    ~GameTasksController();
    GameTasksController(const GameTasksController&) = delete;
    GameTasksController& operator=(const GameTasksController&) = delete;

    engine::Event<GameTask&> AnyTaskProgressChanged;
    engine::Event<GameTask&> AnyTaskChangedState;
    engine::Event<> Initialized;

    bool IsInitialized() const { return _isInitialized; }
    // Every task, in the order the board and the dialog show them (see GameTask::CompareTo).
    std::vector<GameTask*> GetSortedTasks() const;
    int GetTasksAmountByState(GameTask::State state) const;
    // The first task of that type; std::out_of_range when there is none.
    GameTask& GetTaskByType(GameTaskType type) const;
    const std::vector<std::unique_ptr<GameTask>>& Tasks() const { return _tasks; }
    const GameTaskActionsArgs& ActionArgs() const { return *_args; }

    // One readiness check: tries the tasks still starting; true once initialised.
    bool Poll();

private:
    void Construct(const GameTasksContainer& container, IDataProvider& dataProvider);
    void ScheduleNextPoll();

    std::unique_ptr<GameTaskActionsArgs> _args;  // shared by every task, so kept at a fixed address
    std::vector<std::unique_ptr<GameTask>> _tasks;
    IDelayedCallbackService* _delayed;
    bool _isInitialized = false;
    std::vector<engine::ScopedConnection> _taskConnections;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);  // pending polls outlive no controller
};

}  // namespace game
