/*
 * Fills the tasks dialog with one item per started task and keeps the items ordered. Initialize
 * creates them in the order of SortedTasks; later, each StateSwitched from an item runs SortItems,
 * which renews the sibling indices and lets Layout turn them into positions. The order on screen
 * lives in the sibling indices, while _tasksItems stays in creation order. Close drops the
 * connections that drive all this.
 */
#include "tasks/TasksDialog.h"

#include "audio/AudioController.h"
#include "audio/SoundPlayer.h"
#include "core/utils/GameEvents.h"
#include "core/utils/Localization.h"
#include "engine/base/Log.h"
#include "engine/scene/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "tasks/GameTasksController.h"
#include "uikit/AnimationSource.h"
#include "uikit/DialogEvents.h"

#include <algorithm>

namespace game {

void TasksDialog::Initialize(GameTasksController& tasks, std::function<void()> playClick, AnimationSource* animation,
                             Localization* localization) {
    // Runs once: a repeated call would list every task twice and connect the close button again.
    if (_initialized) return;
    _initialized = true;
    _tasks = &tasks;
    _playClick = std::move(playClick);
    GameEvents::Raise(DialogShown{DialogType::TASKS});
    if (_closeButton)
        _connections.push_back(_closeButton->onClick.Connect([this] {
            if (_playClick) _playClick();
            Close();
        }));
    // Without an authored parent the items hang directly under the dialog's own object.
    engine::GameObject& parent = _itemsParent ? _itemsParent->gameObject() : gameObject();
    const float width = 620.0f;
    for (GameTask* task : SortedTasks()) {
        if (task->CurrentState() == GameTask::State::None) continue;  // still starting: listed once ready
        TaskDialogItem& item = TaskDialogItem::Create(parent, width);
        // The item's object exists before Initialize can throw, so a failure has to destroy it. As
        // it was never added to _tasksItems, it takes no row and the other tasks are still listed.
        try {
            item.Initialize(*task, _playClick, animation, localization);
        } catch (const std::exception& ex) {
            engine::Log::Error("[TasksDialog] {}: {}", ToString(task->Type()), ex.what());
            GetWorld().Destroy(item.gameObject());
            continue;
        }
        // Connected after the item's Initialize, so a state change raised during its setup does
        // not sort a half-filled list.
        _connections.push_back(item.StateSwitched.Connect([this](TaskDialogItem&) { SortItems(); }));
        _tasksItems.push_back(&item);
    }
    if (_itemsParent) {
        // Only the height follows the content: five items give 5 * Height, and the width stays as
        // authored.
        engine::Vec2 size = _itemsParent->SizeDelta();
        _itemsParent->SetSizeDelta({size.x, TaskDialogItem::Height * static_cast<float>(_tasksItems.size())});
    }
    Layout();
}

std::vector<GameTask*> TasksDialog::SortedTasks() const {
    std::vector<GameTask*> sorted = _tasks ? _tasks->GetSortedTasks() : std::vector<GameTask*>{};
    // Stable, so both groups keep the controller's order: with B and D awaiting a reward, A B C D
    // becomes B D A C.
    std::stable_partition(sorted.begin(), sorted.end(),
                          [](const GameTask* t) { return t->CurrentState() == GameTask::State::AwaitingReward; });
    return sorted;
}

void TasksDialog::SortItems() {
    const auto sorted = SortedTasks();
    for (auto* item : _tasksItems) {
        // The index counts unlisted tasks too, so it may have gaps; Layout numbers the rows itself
        // and closes them.
        auto it = std::find(sorted.begin(), sorted.end(), item->Task());
        item->transform().SetSiblingIndex(static_cast<int>(it - sorted.begin()));
    }
    Layout();
}

// Items stack from the top in sibling order.
void TasksDialog::Layout() {
    int row = 0;
    for (auto* item : ItemsInOrder()) {
        // Rows go downwards, hence the minus: the first item sits at 0, the third at -2 * Height.
        if (auto* rect = item->gameObject().GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({0, -TaskDialogItem::Height * static_cast<float>(row)});
        ++row;
    }
}

std::vector<TaskDialogItem*> TasksDialog::ItemsInOrder() const {
    // Sorts a copy, so _tasksItems keeps its order.
    std::vector<TaskDialogItem*> items = _tasksItems;
    std::stable_sort(items.begin(), items.end(), [](TaskDialogItem* a, TaskDialogItem* b) {
        return a->transform().SiblingIndex() < b->transform().SiblingIndex();
    });
    return items;
}

void TasksDialog::Close() {
    if (IsClosed()) return;
    // Dropped before the base class closes, so a late state change can no longer sort the items.
    _connections.clear();
    Dialog::Close();
}

}  // namespace game
