#pragma once
// TaskDialogItem: one task in the tasks dialog, with three looks (in progress, reward waiting,
// fully complete) as states; the first look appears at once, later switches animate.
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "tasks/GameTask.h"
#include "tasks/TaskRewardItem.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Button;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace game {

class AnimationSource;
class Localization;
class TaskDialogItem;

// A look of the item; the teardown runs when the item is destroyed.
class IDialogItemState {
public:
    virtual ~IDialogItemState() = default;
    virtual void Enter() = 0;
    virtual void Exit(std::function<void()> onComplete) = 0;
    virtual void Teardown() = 0;
};

class TaskDialogItem final : public engine::Component {
public:
    static constexpr float Height = 190.0f;  // canvas units, spacing included
    static constexpr int MaxFlyingIcons = 7;
    static constexpr float FlightTime = 0.75f;

    struct Items {
        engine::Image* BackgroundYellow = nullptr;
        engine::Image* BackgroundDefault = nullptr;
        engine::Image* Icon = nullptr;
        engine::RectTransform* IconTransform = nullptr;
        engine::Text* Header = nullptr;
        engine::Slider* Slider = nullptr;
        engine::Text* SliderText = nullptr;
        engine::Image* CheckmarkImage = nullptr;
        engine::Image* RewardBackgroundYellow = nullptr;
        engine::Image* RewardBackgroundDefault = nullptr;
        engine::GameObject* RewardText = nullptr;
        engine::GameObject* RewardContent = nullptr;
        engine::Button* RewardButton = nullptr;
        engine::Image* FullyCompleteFade = nullptr;
        engine::Image* FullyCompleteCheckMark = nullptr;
        std::vector<TaskRewardItem*> RewardItems;
        GameTask* Task = nullptr;
        std::function<void()> PlayClick;
        AnimationSource* Animation = nullptr;
        Localization* Texts = nullptr;  // the term tables; null: the authored English texts
    };

    engine::Event<TaskDialogItem&> StateSwitched;

    // Builds the widgets of an item under `root` (its own object).
    static TaskDialogItem& Create(engine::GameObject& parent, float width);
    void Initialize(GameTask& task, std::function<void()> playClick, AnimationSource* animation,
                    Localization* localization = nullptr);

    template <typename T>
    void SwitchState();
    int SwitchCount() const { return _switchCount; }
    float AnimationDuration() const { return _switchCount <= 0 ? 0.0f : 0.3f; }
    GameTask* Task() const { return _items.Task; }
    Items& GetItems() { return _items; }
    bool IsAwaitingRewardLook() const;
    // The reward button as a player presses it.
    void OnRewardClick();

    void OnDestroy() override;

    // The look for a task state; throws "State isn`t correct" for a task still starting.
    void SwitchToStateOf(const GameTask& task);

private:
    void Switch(IDialogItemState* next);

    Items _items;
    std::vector<std::unique_ptr<IDialogItemState>> _states;
    IDialogItemState* _currentState = nullptr;
    int _switchCount = 0;
    bool _switching = false;
};

class TaskDialogItemBaseState : public IDialogItemState {
public:
    explicit TaskDialogItemBaseState(TaskDialogItem& item) : _item(item) {}
    void Enter() override;
    void Exit(std::function<void()> onComplete) override;
    void Teardown() override;

protected:
    void SetBackground(bool yellow, float duration);
    void ShowRewards();
    TaskDialogItem::Items& Items() { return _item.GetItems(); }
    TaskDialogItem& _item;
};

class TaskDialogItemInProgressState final : public TaskDialogItemBaseState {
public:
    using TaskDialogItemBaseState::TaskDialogItemBaseState;
    void Enter() override;
    void Exit(std::function<void()> onComplete) override;
    void Teardown() override;

private:
    engine::ScopedConnection _progress;
};

class TaskDialogItemAwaitingRewardState final : public TaskDialogItemBaseState {
public:
    using TaskDialogItemBaseState::TaskDialogItemBaseState;
    void Enter() override;
    void Exit(std::function<void()> onComplete) override;

private:
    engine::ScopedConnection _click;
};

class TaskDialogItemFullyCompleteState final : public TaskDialogItemBaseState {
public:
    using TaskDialogItemBaseState::TaskDialogItemBaseState;
    void Enter() override;
    void Exit(std::function<void()> onComplete) override { onComplete(); }
};

template <typename T>
void TaskDialogItem::SwitchState() {
    for (auto& s : _states)
        if (auto* t = dynamic_cast<T*>(s.get())) {
            Switch(t);
            return;
        }
}

}  // namespace game
