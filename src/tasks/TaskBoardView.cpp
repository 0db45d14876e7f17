/*
 * Shows one task at a time on the card through two states, hidden and visible. ShowTask and
 * ForceShowTask record the task first and then ask the current state to act; a change of state
 * goes through Switch, which lets the old state finish closing before the new one enters. The
 * visible state reads the recorded task, or the next forced one, only on entering, so requests
 * that arrive during a switch are settled then. The states share the widget list and the current
 * task through the view.
 */
#include "tasks/TaskBoardView.h"

#include "core/components/LocalizedText.h"
#include "core/utils/TextUtils.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace game {

namespace {
std::string ProgressText(const GameTask& task) {
    return TextUtils::ToShortString(task.GetProgressValue()) + "/" + TextUtils::ToShortString(task.CurrentGoal().Value);
}
std::string HeaderOf(const GameTask& task) { return task.Title().empty() ? task.HeaderTextLocalizationKey() : task.Title(); }

// The header follows the language (a switch re-translates it at once); the English title without tables.
void SetHeader(TaskBoardView::Items& items, const GameTask& task) {
    if (!items.Text) return;
    if (items.Texts && !task.HeaderTextLocalizationKey().empty()) {
        auto& label = LocalizedText::Of(*items.Text);
        label.Initialize(items.Texts);
        label.SetTerm(task.HeaderTextLocalizationKey());
    } else {
        items.Text->SetText(HeaderOf(task));
    }
}
}  // namespace

// ---- view ----

TaskBoardView::TaskBoardView(engine::World& world, Items items) : _world(world), _items(std::move(items)) {
    if (_items.RewardImageTransform) _items.DefaultRewardImageSize = _items.RewardImageTransform->SizeDelta();
    if (_items.Transform) _panelTarget = &_items.Transform->transform();
    _states.push_back(std::make_unique<TaskBoardViewHiddenState>(*this));
    _states.push_back(std::make_unique<TaskBoardViewVisibleState>(*this));
    _currentState = _states.front().get();
    _currentState->Enter();
}

TaskBoardView::~TaskBoardView() {
    auto& tweens = engine::TweenManager::Of(_world);
    // The widgets may be destroyed already (children go first): kill by identity only.
    if (_panelTarget) tweens.Kill(_panelTarget);
    if (_items.ContentCanvasGroup) tweens.Kill(_items.ContentCanvasGroup);
    if (_items.Slider) tweens.Kill(_items.Slider);
    // The visible state's destructor reaches the tween manager through this view, so the states
    // must go while the view is still whole.
    _states.clear();
}

void TaskBoardView::Switch(ITaskState* next) {
    if (_switching) return;  // a switch is under way; what is queued is picked up when it ends
    _switching = true;
    ITaskState* from = _currentState;
    from->Exit([this, next] {
        // The flag drops before Enter because Enter may itself ask for a switch: visible with no
        // task goes back to hidden, hidden with a forced task goes on to visible.
        _currentState = next;
        _switching = false;
        next->Enter();
    });
}

void TaskBoardView::ShowTask(GameTask& task) {
    auto* visible = dynamic_cast<TaskBoardViewVisibleState*>(_currentState);
    if (visible && visible->IsShowingForceTask()) return;
    // Stored even if the state declines to act or a switch is running: when task C arrives while
    // the card closes to make way for B, Enter finds C.
    _currentTask.Set(&task);
    _currentState->ShowTask(task);
}

void TaskBoardView::ForceShowTask(GameTask& task) {
    _currentTask.Set(&task);
    // Queued as well as made current, since an ordinary ShowTask may replace the current task
    // before the visible state enters; the queue has precedence there.
    _items.ForceTasks.push_back(&task);
    _currentState->ForceShowTask();
}

void TaskBoardView::SetCollapsed(bool collapsed) {
    _items.Collapsed = collapsed;
    ApplyLayout();
}

// Called on folding and on each showing, as the result depends on both. A folded card hides the
// reward row even for a task that has rewards.
void TaskBoardView::ApplyLayout() {
    const GameTask* task = _currentTask.Value;
    const bool rewards = task && !task->Rewards().empty();
    if (_items.Transform)
        _items.Transform->SetSizeDelta(_items.Collapsed ? _items.CollapsedBoardSize
                                       : rewards        ? _items.DefaultBoardSize
                                                        : _items.BoardSizeWithoutReward);
    if (_items.RewardSection) _items.RewardSection->SetActive(rewards && !_items.Collapsed);
    if (_items.Slider) _items.Slider->gameObject().SetActive(!_items.Collapsed);
    if (_items.SliderText) {
        auto* rect = _items.SliderText->gameObject().GetComponent<engine::RectTransform>();
        if (rect) rect->SetAnchoredPosition(_items.Collapsed ? _items.ProgressInHeader : _items.ProgressInRow);
    }
    if (_items.Text) {
        auto* rect = _items.Text->gameObject().GetComponent<engine::RectTransform>();
        // The folded header is 46 units narrower, which leaves room for the progress numbers on
        // the same line.
        if (rect) rect->SetSizeDelta({_items.Collapsed ? 150.0f : 196.0f, rect->SizeDelta().y});
    }
}

// Stays true through the closing animation, because the current state changes only when Exit
// reports that it is done.
bool TaskBoardView::IsVisible() const { return dynamic_cast<TaskBoardViewVisibleState*>(_currentState) != nullptr; }

GameTask* TaskBoardView::DisplayedTask() const {
    auto* visible = dynamic_cast<TaskBoardViewVisibleState*>(_currentState);
    return visible ? visible->DisplayedTask() : nullptr;
}

// ---- hidden ----

void TaskBoardViewHiddenState::Enter() {
    auto& items = _view.GetItems();
    if (items.ContentCanvasGroup) items.ContentCanvasGroup->SetAlpha(0);
    if (items.Transform) items.Transform->transform().SetLocalScale({0, 1, 1});
    // A forced task queued while the card was closing is shown now; Switch ignored its request at
    // the time.
    if (!items.ForceTasks.empty()) _view.SwitchState<TaskBoardViewVisibleState>();
}

void TaskBoardViewHiddenState::ShowTask(GameTask&) { _view.SwitchState<TaskBoardViewVisibleState>(); }
void TaskBoardViewHiddenState::ForceShowTask() { _view.SwitchState<TaskBoardViewVisibleState>(); }

// ---- visible ----

TaskBoardViewVisibleState::~TaskBoardViewVisibleState() { StopCanHideTimer(); }

// A task is forced by its own flag, or because it came from the queue and is still the current
// one. In the second case forcing B over A makes B current, so this turns false for A and B
// replaces it; in the first, B waits in the queue until A leaves progress.
bool TaskBoardViewVisibleState::IsShowingForceTask() const {
    if (!_displayedTask) return false;
    if (_displayedTask->IsForceTask()) return true;
    const auto& ref = _view.CurrentTask();
    return _forced && ref.Value == _displayedTask;
}

void TaskBoardViewVisibleState::StopCanHideTimer() { engine::TweenManager::Of(_view.World()).Kill(&_timerTarget); }

void TaskBoardViewVisibleState::Enter() {
    auto& items = _view.GetItems();
    auto& tweens = engine::TweenManager::Of(_view.World());
    _forced = false;
    if (!items.ForceTasks.empty()) {
        _view.CurrentTask().Set(items.ForceTasks.front());
        items.ForceTasks.pop_front();
        _forced = true;
    }
    _displayedTask = _view.CurrentTask().Value;
    if (!_displayedTask) {  // nothing to show: back to hidden
        _view.SwitchState<TaskBoardViewHiddenState>();
        return;
    }
    GameTask& task = *_displayedTask;
    _progress = task.ProgressChanged.Connect([this](GameTask&) { OnProgressChanged(); });

    if (items.RewardImage) items.RewardImage->SetSprite(task.Icon());
    if (items.RewardImageTransform) items.RewardImageTransform->SetSizeDelta(items.DefaultRewardImageSize);

    if (items.Transform) {
        engine::Transform& panel = items.Transform->transform();
        tweens.Kill(&panel);
        auto seq = tweens.CreateSequence(&panel, &panel.gameObject());
        seq.Append(engine::DOScaleX(panel, 1.0f, SlideDuration));
        if (items.ContentCanvasGroup) seq.Append(engine::DOFade(*items.ContentCanvasGroup, 1.0f, SlideDuration));
    }
    SetHeader(items, task);
    if (items.Slider) {
        tweens.Kill(items.Slider);
        // Set directly, so the bar does not slide over from the previous task's value.
        items.Slider->SetValueWithoutNotify(task.NormalizedProgressValue());
    }
    if (items.SliderText) items.SliderText->SetText(ProgressText(task));

    // Items left from the last task are switched off first; going from three rewards to one would
    // otherwise leave two old ones showing.
    for (auto* r : items.TaskItems) r->gameObject().SetActive(false);
    for (const auto& reward : task.Rewards()) {
        if (!items.RewardSpawnPoint) break;
        TaskRewardItem::Take(items.TaskItems, *items.RewardSpawnPoint).Setup(reward, TaskRewardItem::Size::SMALL_BOARD);
    }
    if (items.RewardCaption && items.Texts) {
        auto& caption = LocalizedText::Of(*items.RewardCaption);
        caption.Initialize(items.Texts);
        caption.SetTerm("REWARD");
    }
    _view.ApplyLayout();

    // Until MinShowTime has passed, an ordinary request for another task cannot take the card. The
    // callback also checks the state once more, which closes the card for a task that had already
    // left progress when it appeared and sends no further event.
    _canHide = false;
    StopCanHideTimer();
    tweens.DelayedCall(
        MinShowTime,
        [this] {
            _canHide = true;
            OnProgressChanged();
        },
        &_timerTarget);
}

void TaskBoardViewVisibleState::OnProgressChanged() {
    if (!_displayedTask) return;
    auto& items = _view.GetItems();
    if (items.SliderText) items.SliderText->SetText(ProgressText(*_displayedTask));
    if (items.Slider) {
        engine::TweenManager::Of(_view.World()).Kill(items.Slider);
        engine::DOValue(*items.Slider, _displayedTask->NormalizedProgressValue(), SliderAnimDuration);
    }
    // Leaving progress closes the card without waiting for _canHide, which only holds back a
    // change to another task.
    if (_displayedTask->CurrentState() != GameTask::State::InProgress) _view.SwitchState<TaskBoardViewHiddenState>();
}

void TaskBoardViewVisibleState::ShowTask(GameTask& task) {
    if (&task != _displayedTask && _canHide) Update();
}

void TaskBoardViewVisibleState::ForceShowTask() {
    if (IsShowingForceTask()) return;
    StopCanHideTimer();
    Update();
}

// Visible to visible is a full switch: Exit closes the card on the old task and Enter opens it on
// the new one.
void TaskBoardViewVisibleState::Update() { _view.SwitchState<TaskBoardViewVisibleState>(); }

void TaskBoardViewVisibleState::Exit(std::function<void()> onComplete) {
    auto& items = _view.GetItems();
    auto& tweens = engine::TweenManager::Of(_view.World());
    _progress.Disconnect();
    StopCanHideTimer();
    _canHide = false;
    if (items.ContentCanvasGroup) tweens.Kill(items.ContentCanvasGroup);
    if (items.Slider) tweens.Kill(items.Slider);
    engine::Transform* panel = items.Transform ? &items.Transform->transform() : nullptr;
    if (panel) tweens.Kill(panel);
    auto finish = [this, onComplete] {
        // A forced task is cleared as the current one here, so that the next Enter does not show
        // it again.
        if (_forced || (_displayedTask && _displayedTask->IsForceTask())) {
            _view.CurrentTask().Clear();
            _displayedTask = nullptr;
        }
        _forced = false;
        // Has to come last: it may enter this same object again, and Enter sets _forced and
        // _displayedTask anew.
        onComplete();
    };
    if (!panel) {
        finish();
        return;
    }
    auto seq = tweens.CreateSequence(panel, &panel->gameObject());
    if (items.Slider && _displayedTask) {
        const float target = _displayedTask->NormalizedProgressValue();
        // The bar runs up to its final value, say 0.6 to 1, before the fade; a drop, say 1 to 0.2,
        // is set at once.
        if (target >= items.Slider->Value())
            seq.Append(engine::DOValue(*items.Slider, target, SliderAnimDuration));
        else
            items.Slider->SetValueWithoutNotify(target);
    }
    if (items.ContentCanvasGroup) seq.Append(engine::DOFade(*items.ContentCanvasGroup, 0.0f, SlideDuration));
    seq.Append(engine::DOScaleX(*panel, 0.0f, SlideDuration));
    seq.AppendCallback(finish);
}

}  // namespace game
