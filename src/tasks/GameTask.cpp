/*
 * Derives a task's state from two numbers: how many goals the progress has reached and how many
 * rewards the save counts as taken. Only the second is stored here, so the state is worked out
 * again on each start. The constructor sorts the goals, subscribes to the data and evaluates once;
 * after that each progress report and each paid reward leads back to UpdateState, which raises the
 * events.
 */
#include "tasks/GameTask.h"

#include "core/save/IDataProvider.h"
#include "core/utils/GameEvents.h"
#include "economy/IExperienceService.h"
#include "economy/IPlayerResourceService.h"
#include "tasks/TaskEvents.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace game {

namespace {
// A higher rank is listed higher, so running tasks come before those waiting for collection, and
// finished ones follow.
int Rank(GameTask::State s) {
    switch (s) {
        case GameTask::State::InProgress:
            return 3;
        case GameTask::State::AwaitingReward:
            return 2;
        case GameTask::State::FullyComplete:
            return 1;
        default:
            return 0;  // still starting: listed last, never an error
    }
}
// Gives CurrentGoal something to refer to when a task has no goals. Its value of 0 reads as full
// progress.
const GameTaskData::Goal& NoGoal() {
    static const GameTaskData::Goal none{};
    return none;
}
}  // namespace

GameTask::GameTask(GameTaskData& taskData, const GameTaskActionsArgs& actionArgs, IDataProvider& dataProvider)
    : _taskData(taskData), _actionArgs(actionArgs), _dataProvider(dataProvider) {
    // Sorted now rather than at initialisation, so goal reads are valid from the start.
    _targets = _taskData.Goals;
    // Sorts the task's own copy. The stable sort keeps goals of equal value in their authored
    // order.
    std::stable_sort(_targets.begin(), _targets.end());
    TryInitialize();
}

GameTask::~GameTask() {
    // The handler captures this task, so it has to go before the task does. A zero token means
    // nothing is subscribed.
    if (_targetToken != 0) _taskData.UnsubscribeOnTaskTarget(_actionArgs, _targetToken);
}

// May be called repeatedly: it does nothing once evaluated, and returns false without subscribing
// while the data are not ready.
bool GameTask::TryInitialize() {
    if (IsEvaluated()) return true;
    if (!_taskData.IsInitialized(_actionArgs)) return false;
    if (_targetToken == 0)
        _targetToken = _taskData.SubscribeOnTaskTarget(_actionArgs, [this](double v) { OnTaskProgressChanged(v); });
    try {
        UpdateState();
    } catch (...) {
        // Thrown out of the constructor, no destructor runs: the handler must not outlive this task.
        _taskData.UnsubscribeOnTaskTarget(_actionArgs, _targetToken);
        // Zero lets a later attempt subscribe again and keeps the destructor from unsubscribing
        // twice.
        _targetToken = 0;
        throw;
    }
    return true;
}

// Uses the number of the type, not its name: TASK_GET_LEVEL gives "Task.RewardReceivedAmount_8".
std::string GameTask::RewardReceivedKey(GameTaskType type) {
    return RewardReceivedKeyPrefix + std::to_string(static_cast<int>(type));
}

const char* GameTask::StateName(State s) {
    switch (s) {
        case State::None:
            return "None";
        case State::InProgress:
            return "InProgress";
        case State::AwaitingReward:
            return "AwaitingReward";
        case State::FullyComplete:
            return "FullyComplete";
    }
    // Reached only by a value outside the enum.
    return "?";
}

std::int64_t GameTask::RewardReceivedCount() const {
    // A negative saved count is read as 0, which keeps the index in CurrentGoal valid.
    return std::max<std::int64_t>(0, _dataProvider.GetLong(RewardReceivedKey(Type())));
}

const GameTaskData::Goal& GameTask::CurrentGoal() const {
    if (_targets.empty()) return NoGoal();
    // A save may count more rewards than the list now has goals (content changed): the last one.
    const std::size_t index = static_cast<std::size_t>(RewardReceivedCount());
    // Goals are paid in ascending order, so the count of taken rewards is also the index of the
    // next goal: with 1 of 3 taken it is _targets[1].
    if (_state == State::FullyComplete || index >= _targets.size()) return _targets.back();
    return _targets[index];
}

double GameTask::GetProgressValue() const { return _taskData.GetTaskProgress(_actionArgs); }

float GameTask::NormalizedProgressValue() const {
    const double goal = CurrentGoal().Value;
    // Avoids dividing by zero, and covers a task without goals.
    if (goal <= 0) return 1.0f;
    return static_cast<float>(std::clamp(GetProgressValue() / goal, 0.0, 1.0));
}

std::string GameTask::TaskId() const {
    std::string id(ToString(Type()));
    // With several goals the id names the step, such as TASK_GET_LEVEL_1 after one reward, so it
    // changes when a reward is taken.
    if (_targets.size() >= 2) id += "_" + std::to_string(RewardReceivedCount());
    return id;
}

int GameTask::CompareTo(const GameTask& other) const {
    const int a = Rank(_state), b = Rank(other._state);
    if (a != b) return a > b ? 1 : -1;
    // Both tasks have the same rank here, so both are in progress and the one nearer its goal goes
    // first.
    if (_state == State::InProgress) {
        const float pa = NormalizedProgressValue(), pb = other.NormalizedProgressValue();
        if (pa != pb) return pa > pb ? 1 : -1;
    }
    if (SortingOrder() != other.SortingOrder()) return SortingOrder() < other.SortingOrder() ? 1 : -1;
    return 0;
}

// With goals 10, 50 and 100 and a progress of 60, k is 2: one reward taken gives AwaitingReward,
// two give InProgress, three give FullyComplete. A task without goals is FullyComplete at once.
void GameTask::UpdateState() {
    // Written on each run, even when the state stays the same; OnTaskProgressChanged relies on
    // that.
    _prevUpdateState = _state;
    const double p = GetProgressValue();
    const std::int64_t r = RewardReceivedCount();
    std::int64_t k = 0;
    for (const auto& g : _targets)
        if (g.Value <= p) ++k;
    State next;
    if (r < k)
        next = State::AwaitingReward;
    else if (r < static_cast<std::int64_t>(_targets.size()))
        next = State::InProgress;
    else
        next = State::FullyComplete;
    if (next == _state) return;
    _state = next;
    StateChanged.Invoke(*this);
    // The first evaluation comes from None, so a goal already reached at start is not reported
    // again.
    if (_prevUpdateState == State::InProgress && _state == State::AwaitingReward)
        GameEvents::Raise(TaskGoalReached{Type(), TaskId()});
}

// The reported value is ignored because some kinds send something other than the progress, such as
// a unit id. UpdateState reads the progress afresh.
void GameTask::OnTaskProgressChanged(double) {
    UpdateState();
    // The previous state is checked too, so listeners also hear of the step that reaches the goal.
    if (_prevUpdateState == State::InProgress || _state == State::InProgress) ProgressChanged.Invoke(*this);
}

bool GameTask::TryIssueReward() {
    if (_state != State::AwaitingReward) return false;
    const GameTaskData::Goal& goal = CurrentGoal();  // in _targets, which paying never changes
    // Checked before anything is paid, so a bad reward never leaves a goal half paid.
    for (const auto& reward : goal.Rewards)
        if (reward.RewardType != RewardType::MONEY && reward.RewardType != RewardType::GOLD &&
            reward.RewardType != RewardType::EXPERIENCE)
            throw std::invalid_argument("Implementation for this reward isn`t exist");
    for (const auto& reward : goal.Rewards) {
        switch (reward.RewardType) {
            case RewardType::MONEY:
            case RewardType::GOLD:
                _actionArgs.Resources->AppendResource(
                    reward.RewardType == RewardType::MONEY ? GameResourcesType::MONEY : GameResourcesType::GOLD,
                    reward.RewardAmount, ResourceSupplierType::TASK_REWARD, false);
                break;
            case RewardType::EXPERIENCE:
                // Experience is a whole number; in the default rounding mode halves go to the even
                // side, so 2.5 becomes 2 and 3.5 becomes 4.
                _actionArgs.Experience->AppendExperience(
                    ExperienceAppendedData(static_cast<std::int64_t>(std::nearbyint(reward.RewardAmount)),
                                           ExpSupplierType::TaskReward, &reward),
                    false);
                break;
            default:
                throw std::invalid_argument("Implementation for this reward isn`t exist");
        }
    }
    // Counted after the payments, so an evaluation they trigger still sees this goal as waiting.
    _dataProvider.SetLong(RewardReceivedKey(Type()), RewardReceivedCount() + 1);
    GameEvents::Raise(TaskRewardCollected{Type(), TaskId()});
    // The counter has moved, so the task goes on to the next goal, waits again if that one is
    // already reached, or is complete.
    UpdateState();
    return true;
}

}  // namespace game
