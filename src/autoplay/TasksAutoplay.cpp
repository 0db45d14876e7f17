/*
 * Collects waiting task rewards by driving the board's dialog through its own buttons. Step() runs
 * on each Update but acts only once _nextAction has passed, and does one thing per turn: press a
 * button, close the dialog or open it. With two rewards ready and the dialog opened at 10.0, the
 * presses come at about 10.6 and 11.2 and the close at about 11.8.
 */
#include "autoplay/TasksAutoplay.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "tasks/GameTasksController.h"
#include "tasks/TaskBoardController.h"
#include "tasks/TasksDialog.h"
#include "uikit/IDialogController.h"

namespace game {

TasksAutoplay::TasksAutoplay(engine::World& world) : _world(world) {
    _hook = world.ConnectHook(engine::LoopPhase::Update, [this] { Step(); });
}

TasksAutoplay::~TasksAutoplay() = default;

// Sums over the whole task list, so the difference between two calls shows how many rewards a
// press really gave. Without a list the sum is 0.
std::int64_t TasksAutoplay::RewardsCounted(const TaskBoardController& board) const {
    std::int64_t n = 0;
    if (board.Tasks())
        for (const auto& t : board.Tasks()->Tasks()) n += t->RewardReceivedCount();
    return n;
}

void TasksAutoplay::Step() {
    // Real time: the tasks dialog holds play, and the presses go on inside it.
    const double now = _world.GetTime().unscaledTime;
    if (now < _nextAction) return;
    _nextAction = now + CheckInterval;
    auto* board = _world.FindObjectOfType<TaskBoardController>();
    if (!board || !board->Tasks() || !board->Tasks()->IsInitialized()) return;
    GameTasksController& tasks = *board->Tasks();

    TasksDialog* dialog = nullptr;
    for (auto* d : _world.FindObjectsOfType<TasksDialog>())
        if (!d->IsClosed()) dialog = d;
    if (dialog) {
        for (TaskDialogItem* item : dialog->ItemsInOrder()) {
            auto* button = item->GetItems().RewardButton;
            if (!item->IsAwaitingRewardLook() || !button || !button->gameObject().ActiveInHierarchy()) continue;
            const std::int64_t before = RewardsCounted(*board);
            button->onClick.Invoke();
            _rewardsTaken += static_cast<int>(RewardsCounted(*board) - before);
            _nextAction = now + PressInterval;
            // One press per turn: a press may change the items being walked, and the next turn
            // reads them afresh.
            return;
        }
        // Nothing left to take (the items settle between presses): close as a player would.
        if (tasks.GetTasksAmountByState(GameTask::State::AwaitingReward) == 0)
            dialog->Close();
        else
            _nextAction = now + PressInterval;
        return;
    }
    IDialogController* dialogs = board->Dialogs();
    // Holds back while another dialog is open, so the tasks dialog is not put on top of it.
    if (tasks.GetTasksAmountByState(GameTask::State::AwaitingReward) > 0 && dialogs && !dialogs->IsAnyDialogOpened()) {
        board->OpenTaskDialog();
        _nextAction = now + PressInterval;
    }
}

std::string TasksAutoplay::Summary() const { return "task rewards taken=" + std::to_string(_rewardsTaken); }

}  // namespace game
