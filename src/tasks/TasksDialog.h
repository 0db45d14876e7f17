#pragma once
// TasksDialog: every task as an item, the ones with a waiting reward first; taking a reward flies
// its icons to the counters and moves the item below those still waiting.
#include "tasks/TaskDialogItem.h"
#include "uikit/Dialog.h"

#include <functional>
#include <vector>

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace game {

class AnimationSource;
class GameTasksController;
class Localization;

class TasksDialog final : public Dialog {
public:
    // Authored parts.
    void SetItemsParent(engine::RectTransform* parent) { _itemsParent = parent; }
    void SetCloseButton(engine::Button* button) { _closeButton = button; }

    void Initialize(GameTasksController& tasks, std::function<void()> playClick, AnimationSource* animation,
                    Localization* localization = nullptr);
    void Close() override;

    // The controller's order with the tasks awaiting a reward moved to the front.
    std::vector<GameTask*> SortedTasks() const;
    // Items in their order on screen.
    std::vector<TaskDialogItem*> ItemsInOrder() const;
    const std::vector<TaskDialogItem*>& Items() const { return _tasksItems; }

private:
    void SortItems();
    void Layout();

    engine::RectTransform* _itemsParent = nullptr;
    engine::Button* _closeButton = nullptr;
    GameTasksController* _tasks = nullptr;
    std::function<void()> _playClick;
    std::vector<TaskDialogItem*> _tasksItems;
    std::vector<engine::ScopedConnection> _connections;
    bool _initialized = false;
};

}  // namespace game
