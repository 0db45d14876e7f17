#pragma once
// TaskBoardView: the HUD panel that shows one task (header, progress bar and numbers, rewards):
// a hidden and a visible state; the visible one keeps a shown task at least two seconds, a
// forced task until it leaves progress, and slides the panel away when its task is done.
#include "engine/base/Math.h"
#include "tasks/GameTask.h"
#include "tasks/TaskRewardItem.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
class World;
}  // namespace engine

namespace game {

class Localization;
class TaskBoardView;

// A board state (the shared state-switching shape plus the two board requests).
class ITaskState {
public:
    virtual ~ITaskState() = default;
    virtual void Enter() = 0;
    virtual void Exit(std::function<void()> onComplete) = 0;
    virtual void ShowTask(GameTask& task) = 0;
    virtual void ForceShowTask() = 0;
};

class TaskBoardView {
public:
    struct Items {
        engine::RectTransform* Transform = nullptr;  // the panel
        engine::Vec2 DefaultBoardSize{430, 150};
        engine::Vec2 BoardSizeWithoutReward{430, 104};
        engine::CanvasGroup* ContentCanvasGroup = nullptr;
        engine::Text* Text = nullptr;
        engine::Image* RewardImage = nullptr;
        engine::RectTransform* RewardImageTransform = nullptr;
        engine::GameObject* RewardSection = nullptr;
        engine::Slider* Slider = nullptr;
        engine::Text* SliderText = nullptr;
        engine::GameObject* RewardSpawnPoint = nullptr;
        std::vector<TaskRewardItem*> TaskItems;
        std::deque<GameTask*> ForceTasks;
        engine::Vec2 DefaultRewardImageSize{64, 64};
        // Folded to the header line: the progress numbers move up beside it.
        bool Collapsed = false;
        engine::Vec2 CollapsedBoardSize{430, 48};
        engine::Vec2 ProgressInRow{0, 0}, ProgressInHeader{0, 0};  // anchored positions of SliderText
        engine::Text* RewardCaption = nullptr;
        Localization* Texts = nullptr;  // the term tables (null: the authored English titles)
    };
    struct TaskReference {
        GameTask* Value = nullptr;
        bool IsInstalled = false;
        void Set(GameTask* task) {
            Value = task;
            IsInstalled = true;
        }
        void Clear() {
            Value = nullptr;
            IsInstalled = false;
        }
    };

    TaskBoardView(engine::World& world, Items items);
    ~TaskBoardView();

    void ShowTask(GameTask& task);
    void ForceShowTask(GameTask& task);
    void SetCollapsed(bool collapsed);
    // Lays the panel out for its task and the folded state (sizes, rows shown).
    void ApplyLayout();
    template <typename T>
    void SwitchState();

    bool IsVisible() const;
    // The task on the panel (null while hidden).
    GameTask* DisplayedTask() const;
    Items& GetItems() { return _items; }
    TaskReference& CurrentTask() { return _currentTask; }
    engine::World& World() { return _world; }

private:
    void Switch(ITaskState* next);

    engine::World& _world;
    Items _items;
    std::vector<std::unique_ptr<ITaskState>> _states;
    ITaskState* _currentState = nullptr;
    TaskReference _currentTask;
    bool _switching = false;
    const void* _panelTarget = nullptr;  // the panel's transform, the identity of its tweens
};

class TaskBoardViewHiddenState final : public ITaskState {
public:
    explicit TaskBoardViewHiddenState(TaskBoardView& view) : _view(view) {}
    void Enter() override;
    void Exit(std::function<void()> onComplete) override { onComplete(); }
    void ShowTask(GameTask& task) override;
    void ForceShowTask() override;

private:
    TaskBoardView& _view;
};

class TaskBoardViewVisibleState final : public ITaskState {
public:
    static constexpr float SliderAnimDuration = 0.2f;
    static constexpr float SlideDuration = 0.3f;
    static constexpr float MinShowTime = 2.0f;  // seconds before another task may replace this one

    explicit TaskBoardViewVisibleState(TaskBoardView& view) : _view(view) {}
    ~TaskBoardViewVisibleState() override;
    void Enter() override;
    void Exit(std::function<void()> onComplete) override;
    void ShowTask(GameTask& task) override;
    void ForceShowTask() override;

    GameTask* DisplayedTask() const { return _displayedTask; }
    bool IsShowingForceTask() const;
    bool CanHide() const { return _canHide; }

private:
    void Update();
    void OnProgressChanged();
    void StopCanHideTimer();

    TaskBoardView& _view;
    GameTask* _displayedTask = nullptr;
    bool _canHide = false;
    bool _forced = false;  // the displayed task came through ForceShowTask
    engine::ScopedConnection _progress;
    int _timerTarget = 0;  // identity of the can-hide timer for the tween manager
};

template <typename T>
void TaskBoardView::SwitchState() {
    for (auto& s : _states)
        if (auto* t = dynamic_cast<T*>(s.get())) {
            Switch(t);
            return;
        }
}

}  // namespace game
