#pragma once
// TasksAutoplay: --autoplay's hand on the task board: when a reward waits it opens the tasks
// dialog, presses each reward button as a player would, and closes the dialog again.
#include "engine/base/Event.h"

#include <cstdint>
#include <string>

namespace engine {
class World;
}

namespace game {

class TaskBoardController;
class TasksDialog;

class TasksAutoplay {
public:
    static constexpr double CheckInterval = 2.0;  // game seconds between looks at the board
    static constexpr double PressInterval = 0.6;  // game seconds between presses in the dialog

    explicit TasksAutoplay(engine::World& world);
    ~TasksAutoplay();
    TasksAutoplay(const TasksAutoplay&) = delete;
    TasksAutoplay& operator=(const TasksAutoplay&) = delete;

    void Step();
    int RewardsTaken() const { return _rewardsTaken; }
    // "task rewards taken=N".
    std::string Summary() const;

private:
    std::int64_t RewardsCounted(const TaskBoardController& board) const;

    engine::World& _world;
    engine::ScopedConnection _hook;  // ends itself, whichever of the world and the driver goes first
    double _nextAction = 0;
    int _rewardsTaken = 0;
};

}  // namespace game
