#pragma once
// GameTask: one task at run time: evaluates its state from the progress its data reads, keeps the
// number of taken rewards in the save, pays the current goal's rewards and reports to analytics.
#include "engine/base/Event.h"
#include "tasks/GameTaskData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class IDataProvider;

class GameTask {
public:
    enum class State : int { None = 0, InProgress = 1, AwaitingReward = 2, FullyComplete = 3 };
    static constexpr double TryInitializingRate = 2.0;  // seconds between readiness checks
    static constexpr const char* RewardReceivedKeyPrefix = "Task.RewardReceivedAmount_";

    // Starts its initialisation at once; data that are not ready yet are tried again by
    // TryInitialize (the controller's polling).
    GameTask(GameTaskData& taskData, const GameTaskActionsArgs& actionArgs, IDataProvider& dataProvider);
    ~GameTask();
    GameTask(const GameTask&) = delete;
    GameTask& operator=(const GameTask&) = delete;

    engine::Event<GameTask&> ProgressChanged;
    engine::Event<GameTask&> StateChanged;

    // True once the task has subscribed to its data and had its first evaluation.
    bool TryInitialize();
    // The first evaluation happened (the state is no longer None).
    bool IsEvaluated() const { return _state != State::None; }

    State CurrentState() const { return _state; }
    State PreviousState() const { return _prevUpdateState; }
    std::int64_t RewardReceivedCount() const;
    // The goal being worked on; the last one once fully complete, the first one while starting.
    const GameTaskData::Goal& CurrentGoal() const;
    GameTaskType Type() const { return _taskData.Type; }
    std::string HeaderTextLocalizationKey() const { return _taskData.LocalizationKey(); }
    const std::string& Title() const { return _taskData.Title; }
    int SortingOrder() const { return _taskData.SortingOrder; }
    const std::string& Icon() const { return _taskData.Icon; }
    bool IsInitialized() const { return _taskData.IsInitialized(_actionArgs); }
    const std::vector<GameTaskData::Reward>& Rewards() const { return CurrentGoal().Rewards; }
    bool IsForceTask() const { return _taskData.IsForceTask; }
    float NormalizedProgressValue() const;
    double GetProgressValue() const;
    std::string TaskId() const;
    GameTaskData& Data() const { return _taskData; }

    // > 0 when this task is listed above `other`, < 0 below, 0 for equal rank.
    int CompareTo(const GameTask& other) const;
    bool Equals(const GameTask& other) const { return Type() == other.Type(); }

    // Pays the current goal's rewards when one is waiting; false otherwise.
    bool TryIssueReward();

    static std::string RewardReceivedKey(GameTaskType type);
    static const char* StateName(State s);

private:
    void UpdateState();
    void OnTaskProgressChanged(double value);

    GameTaskData& _taskData;
    const GameTaskActionsArgs& _actionArgs;
    IDataProvider& _dataProvider;
    State _state = State::None;
    State _prevUpdateState = State::None;
    std::vector<GameTaskData::Goal> _targets;  // the goals by ascending value
    engine::EventToken _targetToken = 0;
};

}  // namespace game
