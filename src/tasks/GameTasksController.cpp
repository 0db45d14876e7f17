/*
 * Builds one GameTask per authored entry and polls them until every one has initialised; only then
 * does it connect to their events and pass them on through its own. Both constructors end in
 * Construct, which polls immediately and, if that is not enough, leaves further tries to the
 * delayed-callback service. The tasks share the arguments object held by the controller.
 */
#include "tasks/GameTasksController.h"

#include "core/utils/IDelayedCallbackService.h"
#include "engine/base/Log.h"
#include "tasks/GameTasksContainer.h"

#include <algorithm>
#include <stdexcept>

namespace game {

GameTasksController::GameTasksController(const GameTasksContainer& container, const GameTaskActionsArgs& args,
                                         IDataProvider& dataProvider, IDelayedCallbackService* delayed)
    : _args(std::make_unique<GameTaskActionsArgs>(args)), _delayed(delayed) {
    Construct(container, dataProvider);
}

GameTasksController::GameTasksController(const GameTasksContainer& container, PlayerInstanceController& player,
                                         LocationController* locations, IDataProvider& dataProvider,
                                         IDelayedCallbackService* delayed)
    : _args(std::make_unique<GameTaskActionsArgs>(GameTaskActionsArgs::From(player, locations, dataProvider))),
      _delayed(delayed) {
    Construct(container, dataProvider);
}

GameTasksController::~GameTasksController() {
    *_alive = false;
    _taskConnections.clear();
}

void GameTasksController::Construct(const GameTasksContainer& container, IDataProvider& dataProvider) {
    for (const auto& data : container.GetTasks()) _tasks.push_back(std::make_unique<GameTask>(*data, *_args, dataProvider));
    // When this first poll succeeds, Initialized fires inside the constructor, before a listener
    // can connect, so users check IsInitialized() first.
    if (!Poll()) ScheduleNextPoll();
}

bool GameTasksController::Poll() {
    if (_isInitialized) return true;
    bool all = true;
    // TryInitialize stands left of && so that one unready task does not keep the later ones from
    // being tried in the same round.
    for (auto& t : _tasks) all = t->TryInitialize() && all;
    if (!all) return false;
    // Set before Initialized fires, so a handler already sees the controller as ready.
    _isInitialized = true;
    for (auto& t : _tasks) {
        _taskConnections.push_back(t->ProgressChanged.Connect([this](GameTask& task) { AnyTaskProgressChanged.Invoke(task); }));
        _taskConnections.push_back(t->StateChanged.Connect([this](GameTask& task) { AnyTaskChangedState.Invoke(task); }));
    }
    Initialized.Invoke();
    return true;
}

void GameTasksController::ScheduleNextPoll() {
    if (!_delayed) return;
    // A queued poll holds a weak pointer, because it may run after the controller is gone; it then
    // returns before touching `this`.
    std::weak_ptr<bool> alive = _alive;
    _delayed->Invoke(static_cast<float>(InitializingCheckRate), IDelayedCallbackService::Action([this, alive] {
                         auto a = alive.lock();
                         if (!a || !*a) return;
                         if (!Poll()) ScheduleNextPoll();
                     }));
}

std::vector<GameTask*> GameTasksController::GetSortedTasks() const {
    std::vector<GameTask*> sorted;
    for (const auto& t : _tasks) sorted.push_back(t.get());
    // Greater tasks come first, and ties keep the authored order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const GameTask* a, const GameTask* b) { return a->CompareTo(*b) > 0; });
    return sorted;
}

int GameTasksController::GetTasksAmountByState(GameTask::State state) const {
    return static_cast<int>(
        std::count_if(_tasks.begin(), _tasks.end(), [state](const auto& t) { return t->CurrentState() == state; }));
}

GameTask& GameTasksController::GetTaskByType(GameTaskType type) const {
    for (const auto& t : _tasks)
        if (t->Type() == type) return *t;
    throw std::out_of_range("No task of type " + std::string(ToString(type)));
}

}  // namespace game
