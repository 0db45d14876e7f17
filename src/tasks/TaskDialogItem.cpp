/*
 * Builds one row of the tasks dialog and switches it between three looks as its task goes from
 * progress to waiting reward to done. Create makes the widgets and fills the shared Items struct;
 * Initialize must follow, as it binds the task, makes the state objects and enters the first.
 * Progress events move the bar, and the end of that movement leads to the reward look; a press of
 * the button pays the reward and picks the look again from the task's new state. The states share
 * the same widgets, so an Enter has to set again whatever the look before it changed.
 */
#include "tasks/TaskDialogItem.h"

#include "core/components/LocalizedText.h"
#include "core/utils/TextUtils.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tweens/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "tasks/TaskWidgets.h"
#include "uikit/AnimationSource.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace game {

using namespace task_widgets;

namespace {
// White with zero alpha: the checkmark starts invisible, and raising the alpha alone shows the
// sprite untinted.
const engine::Color FadeColor{1, 1, 1, 0};
engine::TweenManager& Tweens(TaskDialogItem& item) { return engine::TweenManager::Of(item.GetWorld()); }
// Changes the alpha only, so the panel keeps its colour. The image is the tween's identity:
// killing by it first keeps an older fade from writing over the new target. A duration of zero
// sets the alpha at once and starts no tween.
void FadeTo(engine::TweenManager& tweens, engine::Image* image, float alpha, float duration) {
    if (!image) return;
    tweens.Kill(image);
    if (duration <= 0) {
        engine::Color c = image->GetColor();
        c.a = alpha;
        image->SetColor(c);
    } else {
        engine::DOFade(*image, alpha, duration).SetUpdate(true);  // the dialog holds play
    }
}
// Reads the goal anew on each call, because a task with several goals moves on to the next one
// when it pays.
std::string ProgressText(const GameTask& task) {
    return TextUtils::ToShortString(task.GetProgressValue()) + "/" + TextUtils::ToShortString(task.CurrentGoal().Value);
}
}  // namespace

// ---- item ----

TaskDialogItem& TaskDialogItem::Create(engine::GameObject& parent, float width) {
    engine::World& world = parent.GetWorld();
    auto& o = world.CreateObject("TaskItem", &parent.transform());
    Rect(o, {0.5f, 1}, {0.5f, 1}, {width, Height - 14}, {0, 0}, {0.5f, 1});
    auto& item = o.AddComponent<TaskDialogItem>();
    Items& w = item._items;
    // Height counts the gap between rows, so the visible panel is 190 - 14 = 176 units high.
    const float h = Height - 14;

    // Two panels of equal size lie on top of each other; the second starts at alpha 0, and
    // SetBackground crossfades the pair instead of recolouring one.
    auto& def = Child(o, "BackgroundDefault", {0.5f, 0.5f}, {width, h}, {0, 0});
    w.BackgroundDefault = &Panel(def, engine::Color::Hex(0x2b3140), 22);
    auto& yellow = Child(o, "BackgroundYellow", {0.5f, 0.5f}, {width, h}, {0, 0});
    // The "done" look: a deep green under the white header and the golden reward, both readable on it.
    w.BackgroundYellow = &Panel(yellow, engine::Color(0.13f, 0.45f, 0.27f, 0.0f), 22);

    auto& iconBack = Child(o, "IconBack", {0, 0.5f}, {120, 120}, {76, 0});
    Panel(iconBack, engine::Color::Hex(0x3b4356), 20);
    auto& icon = Child(iconBack, "Icon", {0.5f, 0.5f}, {88, 88}, {0, 0});
    w.Icon = &icon.AddComponent<engine::Image>();
    w.Icon->SetPreserveAspect(true);
    w.Icon->SetRaycastTarget(false);
    w.IconTransform = icon.GetComponent<engine::RectTransform>();

    // Half the width is added to the x position so that the left edge stays at 150, clear of the
    // icon. With width 600 the label is 270 wide and centred at 150 + 135 = 285.
    w.Header =
        &Label(o, "Header", {0, 1}, {width - 330, 44}, {150 + (width - 330) * 0.5f, -34}, 32, engine::TextAnchor::MiddleLeft);

    // Ends short of the progress numbers: with width 600 the bar is 240 wide, from 150 to 390,
    // while the 110 wide label centred 150 from the right edge starts at 395.
    auto& slider = Child(o, "Slider", {0, 0.5f}, {width - 360, 26}, {150 + (width - 360) * 0.5f, 2});
    Panel(slider, engine::Color::Hex(0x1b202b), 13);
    auto& fill = Child(slider, "Fill", {0, 0}, {0, 0}, {0, 0});
    // Replaces the zero-sized rectangle with one stretched over the whole bar; the slider then
    // drives it as its fill.
    Rect(fill, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Panel(fill, engine::Color::Hex(0x7ddc6e), 13);
    w.Slider = &slider.AddComponent<engine::Slider>();
    w.Slider->SetFillRect(fill.GetComponent<engine::RectTransform>());
    w.Slider->SetInteractable(false);
    w.SliderText = &Label(o, "Progress", {1, 0.5f}, {110, 34}, {-150, 2}, 26, engine::TextAnchor::MiddleCenter);

    auto& check = Child(o, "Checkmark", {1, 1}, {44, 44}, {-40, -36});
    w.CheckmarkImage = &check.AddComponent<engine::Image>();
    w.CheckmarkImage->SetSprite("check");
    w.CheckmarkImage->SetColor(FadeColor);
    w.CheckmarkImage->SetRaycastTarget(false);

    // The row's left edge lies at 130 (150 less the 20 shift) and its right edge 50 short of the
    // item's, whatever the width.
    auto& rewardRow = Child(o, "RewardRow", {0, 0}, {width - 180, 60}, {150 + (width - 180) * 0.5f - 20, 40});
    auto& rewardDef = Child(rewardRow, "RewardBackgroundDefault", {0.5f, 0.5f}, {width - 180, 60}, {0, 0});
    w.RewardBackgroundDefault = &Panel(rewardDef, engine::Color::Hex(0x232834), 16);
    auto& rewardYellow = Child(rewardRow, "RewardBackgroundYellow", {0.5f, 0.5f}, {width - 180, 60}, {0, 0});
    w.RewardBackgroundYellow = &Panel(rewardYellow, engine::Color(0.07f, 0.27f, 0.15f, 0.0f), 16);
    auto& caption = Label(rewardRow, "RewardText", {0, 0.5f}, {120, 40}, {72, 0}, 24, engine::TextAnchor::MiddleLeft,
                          engine::Color::Hex(0xb8c2d6));
    caption.SetText("Reward:");
    w.RewardText = &caption.gameObject();
    auto& content = Child(rewardRow, "RewardContent", {0, 0.5f}, {width - 420, 60}, {140 + (width - 420) * 0.5f, 0});
    auto& layout = content.AddComponent<engine::HorizontalLayoutGroup>();
    layout.SetSpacing(8);
    layout.SetChildAlignment(engine::TextAnchor::MiddleLeft);
    // The layout only places the rewards in line. Their sizes come from TaskRewardItem::Setup, so
    // control and expansion stay off, or the two would compete over the same rectangles.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    w.RewardContent = &content;

    auto& button = Child(o, "RewardButton", {1, 0}, {170, 76}, {-100, 48});
    auto& buttonImage = button.AddComponent<engine::Image>();
    buttonImage.SetColor(engine::Color::Hex(0x5cc75a));
    buttonImage.SetRoundedRectangle(24);
    w.RewardButton = &button.AddComponent<engine::Button>();
    w.RewardButton->SetTargetGraphic(&buttonImage);
    Label(button, "Label", {0.5f, 0.5f}, {160, 60}, {0, 0}, 32, engine::TextAnchor::MiddleCenter).SetText("TAKE");
    // Hidden until the awaiting-reward state enters, which is also where its click gets connected.
    button.SetActive(false);

    // Added after the other widgets so that it comes later among the siblings and can dim them; it
    // stays at alpha 0 until the fully complete look.
    auto& fade = Child(o, "FullyCompleteFade", {0.5f, 0.5f}, {width, h}, {0, 0});
    w.FullyCompleteFade = &Panel(fade, engine::Color(0.05f, 0.07f, 0.1f, 0.0f), 22);
    auto& done = Child(o, "FullyCompleteCheckMark", {0.5f, 0.5f}, {110, 110}, {width * 0.5f - 110, 0});
    w.FullyCompleteCheckMark = &done.AddComponent<engine::Image>();
    w.FullyCompleteCheckMark->SetSprite("check");
    w.FullyCompleteCheckMark->SetColor(engine::Color(0.49f, 0.86f, 0.43f, 0.0f));
    w.FullyCompleteCheckMark->SetRaycastTarget(false);
    return item;
}

// Keeps a plain pointer to the task, so the task must outlive the item's use of it. Without a
// localization the captions set in Create stay as they are.
void TaskDialogItem::Initialize(GameTask& task, std::function<void()> playClick, AnimationSource* animation,
                                Localization* localization) {
    _items.Task = &task;
    _items.PlayClick = std::move(playClick);
    _items.Animation = animation;
    _items.Texts = localization;
    if (localization) {
        // Accepts a null object or one without a Text and then does nothing, so an item with fewer
        // widgets still initializes.
        auto translate = [localization](engine::GameObject* o, const char* term) {
            if (auto* text = o ? o->GetComponent<engine::Text>() : nullptr) {
                auto& label = LocalizedText::Of(*text);
                label.Initialize(localization);
                label.SetTerm(term);
            }
        };
        translate(_items.RewardText, "REWARD");
        if (_items.RewardButton)
            if (engine::Transform* l = _items.RewardButton->transform().Find("Label")) translate(&l->gameObject(), "TAKE");
    }
    // The order matters: the switch below picks the first state by index, 0 for in progress, 1 for
    // awaiting reward and 2 for fully complete.
    _states.clear();
    _states.push_back(std::make_unique<TaskDialogItemInProgressState>(*this));
    _states.push_back(std::make_unique<TaskDialogItemAwaitingRewardState>(*this));
    _states.push_back(std::make_unique<TaskDialogItemFullyCompleteState>(*this));
    IDialogItemState* first = nullptr;
    switch (task.CurrentState()) {
        case GameTask::State::InProgress:
            first = _states[0].get();
            break;
        case GameTask::State::AwaitingReward:
            first = _states[1].get();
            break;
        case GameTask::State::FullyComplete:
            first = _states[2].get();
            break;
        default:
            throw std::logic_error("State isn`t correct");
    }
    // Set directly, not through Switch: there is no earlier state to exit, StateSwitched is not
    // raised, and the switch count is still 0, so AnimationDuration gives 0 and the first look
    // snaps into place.
    _currentState = first;
    _currentState->Enter();
}

// Choosing the state already shown is allowed: Switch does not compare the two, so Exit and Enter
// run again and the widgets are filled anew from the task.
void TaskDialogItem::SwitchToStateOf(const GameTask& task) {
    switch (task.CurrentState()) {
        case GameTask::State::InProgress:
            SwitchState<TaskDialogItemInProgressState>();
            break;
        case GameTask::State::AwaitingReward:
            SwitchState<TaskDialogItemAwaitingRewardState>();
            break;
        case GameTask::State::FullyComplete:
            SwitchState<TaskDialogItemFullyCompleteState>();
            break;
        default:
            throw std::logic_error("State isn`t correct");
    }
}

// A request made before Initialize, or while an Exit has yet to call back, is dropped and not
// queued.
void TaskDialogItem::Switch(IDialogItemState* next) {
    if (_switching || !_currentState) return;
    _switching = true;
    _currentState->Exit([this, next] {
        _currentState = next;
        // Cleared before Enter so that the new state may itself ask for a switch. Listeners are
        // called last, when the new look is in place and counted.
        _switching = false;
        next->Enter();
        ++_switchCount;
        StateSwitched.Invoke(*this);
    });
}

bool TaskDialogItem::IsAwaitingRewardLook() const {
    return dynamic_cast<TaskDialogItemAwaitingRewardState*>(_currentState) != nullptr;
}

void TaskDialogItem::OnRewardClick() {
    GameTask* task = _items.Task;
    if (!task) return;
    // The rewards of the goal being paid: the task moves on to the next goal as it pays.
    const std::vector<GameTaskData::Reward> rewards = task->Rewards();
    // A refused payment ends here, with no sound, no flying icons and no change of look.
    if (!task->TryIssueReward()) return;
    if (_items.PlayClick) _items.PlayClick();
    // The flights start from the button's place, read here before the switch at the end leaves the
    // reward look and hides the button.
    if (_items.Animation && _items.RewardButton) {
        auto* rect = _items.RewardButton->gameObject().GetComponent<engine::RectTransform>();
        const engine::Vec2 p = rect ? rect->CanvasPosition() : engine::Vec2(0);
        for (const auto& r : rewards) {
            // One icon per whole unit up to the limit: 3.5 gives 3 icons, 250 gives 7. The cap
            // affects the animation only, not what was paid.
            const int amount = std::min(static_cast<int>(std::trunc(r.RewardAmount)), MaxFlyingIcons);
            _items.Animation->AnimateObject(r.RewardType, {p.x, p.y, 0}, FlightTime, amount,
                                            AnimationSource::AnimationType::OutOfDialog);
        }
    }
    // Asks the task instead of assuming the next look: after paying it may have a further goal or
    // be fully complete.
    SwitchToStateOf(*task);
}

void TaskDialogItem::OnDestroy() {
    // Subscriptions go first, so a late progress event cannot start a new tween on widgets that
    // are being destroyed.
    for (auto& s : _states) s->Teardown();
    auto& tweens = Tweens(*this);
    for (engine::Image* i :
         {_items.BackgroundYellow, _items.BackgroundDefault, _items.CheckmarkImage, _items.RewardBackgroundYellow,
          _items.RewardBackgroundDefault, _items.FullyCompleteFade, _items.FullyCompleteCheckMark})
        if (i) tweens.Kill(i);
    if (_items.Slider) tweens.Kill(_items.Slider);
}

// ---- base ----

void TaskDialogItemBaseState::Enter() {
    auto& w = Items();
    GameTask& task = *w.Task;
    if (w.Icon) w.Icon->SetSprite(task.Icon());
    if (w.Header) {
        // The header has three sources in order: the localized term if there are term tables and a
        // key, then the authored title, then the bare key when the title is empty.
        if (w.Texts && !task.HeaderTextLocalizationKey().empty()) {
            auto& label = LocalizedText::Of(*w.Header);
            label.Initialize(w.Texts);
            label.SetTerm(task.HeaderTextLocalizationKey());
        } else {
            w.Header->SetText(task.Title().empty() ? task.HeaderTextLocalizationKey() : task.Title());
        }
    }
    auto& tweens = Tweens(_item);
    // Takes the completion overlay away for all looks; the fully complete state calls this first
    // and then fades the same two images back in.
    FadeTo(tweens, w.FullyCompleteFade, 0.0f, _item.AnimationDuration());
    FadeTo(tweens, w.FullyCompleteCheckMark, 0.0f, _item.AnimationDuration());
}

// Stops the fades where they are without resetting alpha; the next Enter starts from that value.
// The checkmark is not in the list, so states that animate it handle it themselves.
void TaskDialogItemBaseState::Exit(std::function<void()> onComplete) {
    auto& w = Items();
    auto& tweens = Tweens(_item);
    for (engine::Image* i : {w.FullyCompleteFade, w.FullyCompleteCheckMark, w.BackgroundYellow, w.BackgroundDefault,
                             w.RewardBackgroundYellow, w.RewardBackgroundDefault})
        if (i) tweens.Kill(i);
    onComplete();
}

void TaskDialogItemBaseState::Teardown() {}

void TaskDialogItemBaseState::SetBackground(bool yellow, float d) {
    auto& w = Items();
    auto& tweens = Tweens(_item);
    FadeTo(tweens, w.BackgroundYellow, yellow ? 1.0f : 0.0f, d);
    FadeTo(tweens, w.RewardBackgroundYellow, yellow ? 1.0f : 0.0f, d);
    FadeTo(tweens, w.BackgroundDefault, yellow ? 0.0f : 1.0f, d);
    FadeTo(tweens, w.RewardBackgroundDefault, yellow ? 0.0f : 1.0f, d);
}

void TaskDialogItemBaseState::ShowRewards() {
    auto& w = Items();
    // All items are hidden first because Take reuses inactive ones. Going from three rewards to
    // one refills the first item and leaves the other two hidden for later.
    for (auto* r : w.RewardItems) r->gameObject().SetActive(false);
    if (!w.RewardContent) return;
    const auto& rewards = w.Task->Rewards();
    // Two or more rewards share the row, so they use the small size; a single one gets the normal
    // size.
    const auto size = rewards.size() > 1 ? TaskRewardItem::Size::SMALL : TaskRewardItem::Size::NORMAL;
    for (const auto& reward : rewards) TaskRewardItem::Take(w.RewardItems, *w.RewardContent).Setup(reward, size);
}

// ---- in progress ----

void TaskDialogItemInProgressState::Enter() {
    TaskDialogItemBaseState::Enter();
    auto& w = Items();
    auto& tweens = Tweens(_item);
    GameTask& task = *w.Task;
    const float d = _item.AnimationDuration();
    SetBackground(false, d);
    FadeTo(tweens, w.CheckmarkImage, 0.0f, d);
    if (w.Slider) {
        w.Slider->gameObject().SetActive(true);
        // The bar has one tween at a time, with the slider as its identity, here and in the
        // progress handler.
        tweens.Kill(w.Slider);
        if (d > 0)
            engine::DOValue(*w.Slider, task.NormalizedProgressValue(), d).SetUpdate(true);
        else
            w.Slider->SetValueWithoutNotify(task.NormalizedProgressValue());
    }
    if (w.SliderText) {
        w.SliderText->gameObject().SetActive(true);
        w.SliderText->SetText(ProgressText(task));
    }
    ShowRewards();
    if (w.RewardButton) w.RewardButton->gameObject().SetActive(false);
    if (w.RewardText) {
        w.RewardText->SetActive(true);
        // Keeps the caption ahead of its siblings in the reward row.
        w.RewardText->transform().SetAsFirstSibling();
    }
    // The numbers change at once while the bar glides. The connection is dropped in Exit and in
    // Teardown, so the handler runs only while this look is shown.
    _progress = task.ProgressChanged.Connect([this](GameTask& t) {
        auto& items = Items();
        if (items.SliderText) items.SliderText->SetText(ProgressText(t));
        // Runs when the bar has arrived, so the player sees it fill before the reward look
        // replaces it. The state is read at that moment, not when the event came; without a slider
        // the check is made right away.
        auto onEnd = [this] {
            if (Items().Task->CurrentState() == GameTask::State::AwaitingReward)
                _item.SwitchState<TaskDialogItemAwaitingRewardState>();
        };
        if (!items.Slider) {
            onEnd();
            return;
        }
        auto& tw = Tweens(_item);
        tw.Kill(items.Slider);
        // AnimationDuration can be 0 before the first switch, yet progress should still be seen
        // moving, so max(0, 0.3) gives 0.3 seconds.
        const float duration = std::max(_item.AnimationDuration(), 0.3f);
        engine::DOValue(*items.Slider, t.NormalizedProgressValue(), duration).SetUpdate(true).OnComplete(onEnd);
    });
}

void TaskDialogItemInProgressState::Exit(std::function<void()> onComplete) {
    auto& w = Items();
    // Disconnected before the widgets are cleared, so that no progress event can write the text or
    // start the bar again during the exit.
    _progress.Disconnect();
    if (w.SliderText) w.SliderText->SetText("");
    auto& tweens = Tweens(_item);
    if (w.Slider) tweens.Kill(w.Slider);
    if (w.CheckmarkImage) tweens.Kill(w.CheckmarkImage);
    TaskDialogItemBaseState::Exit(std::move(onComplete));
}

void TaskDialogItemInProgressState::Teardown() { _progress.Disconnect(); }

// ---- awaiting reward ----

void TaskDialogItemAwaitingRewardState::Enter() {
    TaskDialogItemBaseState::Enter();
    auto& w = Items();
    const float d = _item.AnimationDuration();
    SetBackground(true, d);
    if (w.Slider) w.Slider->gameObject().SetActive(false);
    if (w.SliderText) w.SliderText->gameObject().SetActive(false);
    FadeTo(Tweens(_item), w.CheckmarkImage, 1.0f, d);
    if (w.RewardText) w.RewardText->SetActive(false);
    ShowRewards();
    if (w.RewardButton) {
        w.RewardButton->gameObject().SetActive(true);
        // Create adds the completion overlay after the button; moving the button to the end puts
        // it in front of that overlay.
        w.RewardButton->transform().SetAsLastSibling();
        // Connected on each Enter and disconnected in Exit, so that returning to this look does
        // not make one press count twice.
        _click = w.RewardButton->onClick.Connect([this] { _item.OnRewardClick(); });
    }
}

void TaskDialogItemAwaitingRewardState::Exit(std::function<void()> onComplete) {
    auto& w = Items();
    if (w.RewardButton) w.RewardButton->gameObject().SetActive(false);
    if (w.CheckmarkImage) {
        Tweens(_item).Kill(w.CheckmarkImage);
        // Resets the checkmark at once instead of fading it, so the next look starts without it.
        w.CheckmarkImage->SetColor(FadeColor);
    }
    _click.Disconnect();
    TaskDialogItemBaseState::Exit(std::move(onComplete));
}

// ---- fully complete ----

void TaskDialogItemFullyCompleteState::Enter() {
    TaskDialogItemBaseState::Enter();
    auto& w = Items();
    auto& tweens = Tweens(_item);
    const float d = _item.AnimationDuration();
    // Uses the default background, not the reward one; the overlay faded in below is what marks
    // the item as done.
    SetBackground(false, d);
    if (w.Slider) {
        w.Slider->gameObject().SetActive(true);
        tweens.Kill(w.Slider);
        // Fills the bar without a change event and without asking the task for its progress.
        w.Slider->SetValueWithoutNotify(1.0f);
    }
    if (w.SliderText) w.SliderText->gameObject().SetActive(false);
    FadeTo(tweens, w.CheckmarkImage, 0.0f, d);
    if (w.RewardText) w.RewardText->SetActive(false);
    if (w.RewardButton) w.RewardButton->gameObject().SetActive(false);
    for (auto* r : w.RewardItems) r->gameObject().SetActive(false);
    // Only partly opaque, so the header and the full bar remain visible under the large checkmark.
    FadeTo(tweens, w.FullyCompleteFade, 0.55f, d);
    FadeTo(tweens, w.FullyCompleteCheckMark, 1.0f, d);
}

}  // namespace game
