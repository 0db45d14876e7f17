#pragma once
// Game events of the tasks, raised on GameEvents (core/utils/GameEvents.h).
#include "tasks/GameTaskType.h"

#include <string>

namespace game {

// A task's current goal was reached and its reward waits. TaskId is the task's id at that moment
// (the type, and for a task of several goals the goal's number).
struct TaskGoalReached {
    GameTaskType Type{};
    std::string TaskId;
};

// The reward of a task's goal was paid; TaskId as it was when paying began.
struct TaskRewardCollected {
    GameTaskType Type{};
    std::string TaskId;
};

}  // namespace game
