/*
 * Builds the board's widgets in code under its own object, hands them to a TaskBoardView and feeds
 * that view from the tasks controller's events. Awake and Start both make sure the widgets exist;
 * listening begins when Start has run, Initialize has supplied the controller and its tasks are
 * ready, whichever comes last. From then on progress events choose the task on the card, state
 * events refresh the reward badge and tag, and the buttons open the dialog or fold the card.
 * OnDestroy undoes the connections and the dialog registration before it drops the view.
 */
#include "tasks/TaskBoardController.h"

#include "audio/AudioController.h"
#include "audio/SoundPlayer.h"
#include "core/components/LocalizedText.h"
#include "core/utils/Localization.h"
#include "engine/base/Log.h"
#include "engine/scene/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "tasks/GameTasksController.h"
#include "tasks/TaskWidgets.h"
#include "uikit/IDialogController.h"

namespace game {

using namespace task_widgets;

void TaskBoardController::Awake() { Build(); }

// The look: a compact card right of the minimap: a round button with the rewards badge at its
// left, the panel beside it (header; progress bar and numbers; rewards), which opens the tasks
// dialog when tapped too and folds to its header line with the small toggle at its corner.
void TaskBoardController::Build() {
    if (_view) return;
    engine::GameObject& root = gameObject();
    // Default placement, used only when the object has no RectTransform yet, so one that was set
    // up beforehand keeps its position.
    if (!root.GetComponent<engine::RectTransform>()) Rect(root, {0, 1}, {0, 1}, {360, 104}, {228, -278}, {0, 1});

    auto& button = Child(root, "TaskOpenButton", {0, 1}, {72, 72}, {38, -44});
    auto& buttonImage = button.AddComponent<engine::Image>();
    buttonImage.SetColor(engine::Color::Hex(0x3aa0ff));
    buttonImage.SetRoundedRectangle(36);
    _openDialogBtn = &button.AddComponent<engine::Button>();
    _openDialogBtn->SetTargetGraphic(&buttonImage);
    auto& buttonIcon = Child(button, "Icon", {0.5f, 0.5f}, {44, 44}, {0, 0});
    auto& icon = buttonIcon.AddComponent<engine::Image>();
    icon.SetSprite("check");
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    auto& badge = Child(button, "Badge", {1, 1}, {30, 30}, {-6, -6});
    Panel(badge, engine::Color::Hex(0xff4a3d), 15);
    Label(badge, "Mark", {0.5f, 0.5f}, {30, 30}, {0, 0}, 22, engine::TextAnchor::MiddleCenter);
    badge.GetComponentInChildren<engine::Text>()->SetText("!");
    _notifyImageTransform = &badge.transform();

    auto& panel = root.GetWorld().CreateObject("Panel", &root.transform());
    // TaskBoardView::ApplyLayout picks one of these three: full height 104 with rewards, 70
    // without, and 40 when folded, all at the same width.
    _items.DefaultBoardSize = {276, 104};
    _items.BoardSizeWithoutReward = {276, 70};
    _items.CollapsedBoardSize = {276, 40};
    _items.Transform = &Rect(panel, {0, 1}, {0, 1}, _items.DefaultBoardSize, {80, 0}, {0, 1});
    auto& panelImage = Panel(panel, engine::Color(0.1f, 0.12f, 0.16f, 0.82f), 16);
    _panelButton = &panel.AddComponent<engine::Button>();
    _panelButton->SetTargetGraphic(&panelImage);
    _items.ContentCanvasGroup = &panel.AddComponent<engine::CanvasGroup>();

    auto& image = Child(panel, "TaskIcon", {0, 1}, {32, 32}, {24, -20});
    _items.RewardImage = &image.AddComponent<engine::Image>();
    _items.RewardImage->SetPreserveAspect(true);
    _items.RewardImage->SetRaycastTarget(false);
    _items.RewardImageTransform = image.GetComponent<engine::RectTransform>();
    _items.Text = &Label(panel, "Header", {0, 1}, {196, 32}, {142, -20}, HeaderFontSize, engine::TextAnchor::MiddleLeft);
    _items.Text->SetRaycastTarget(false);

    auto& slider = Child(panel, "Slider", {0, 1}, {160, 14}, {92, -52});
    Panel(slider, engine::Color::Hex(0x30384a), 7);
    auto& fill = Child(slider, "Fill", {0, 0}, {0, 0}, {0, 0});
    Rect(fill, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Panel(fill, engine::Color::Hex(0x7ddc6e), 7);
    _items.Slider = &slider.AddComponent<engine::Slider>();
    _items.Slider->SetFillRect(fill.GetComponent<engine::RectTransform>());
    _items.Slider->SetInteractable(false);
    _items.SliderText = &Label(panel, "Progress", {0, 1}, {90, 26}, {222, -52}, 19, engine::TextAnchor::MiddleCenter);
    _items.SliderText->SetRaycastTarget(false);
    // The progress numbers sit beside the bar on the open card; folding hides the bar and moves
    // them up into the header line, from y -52 to -20.
    _items.ProgressInRow = {222, -52};
    _items.ProgressInHeader = {236, -20};

    auto& rewards = Child(panel, "Rewards", {0, 1}, {264, 36}, {138, -84});
    _items.RewardSection = &rewards;
    auto& caption =
        Label(rewards, "Caption", {0, 0.5f}, {84, 30}, {44, 0}, 17, engine::TextAnchor::MiddleLeft, engine::Color::Hex(0xb8c2d6));
    caption.SetText("Reward:");
    caption.SetRaycastTarget(false);
    _items.RewardCaption = &caption;
    auto& spawn = Child(rewards, "RewardSpawnPoint", {0, 0.5f}, {176, 36}, {174, 0});
    auto& layout = spawn.AddComponent<engine::HorizontalLayoutGroup>();
    layout.SetSpacing(4);
    layout.SetChildAlignment(engine::TextAnchor::MiddleLeft);
    // With size control and forced expansion off, the reward items keep their own sizes and line
    // up from the left, 4 units apart.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    _items.RewardSpawnPoint = &spawn;

    // Says so when rewards wait in the tasks dialog (the round button may still be hidden by the
    // tutorial): a red tag under the card that opens the dialog.
    auto& waiting = Child(root, "RewardsWaiting", {0, 1}, {276, 34}, {218, -122});
    auto& waitingImage = Panel(waiting, engine::Color::Hex(0xd9382c), 17);
    _rewardsWaitingButton = &waiting.AddComponent<engine::Button>();
    _rewardsWaitingButton->SetTargetGraphic(&waitingImage);
    auto& waitingText = Label(waiting, "Text", {0.5f, 0.5f}, {270, 34}, {0, 0}, 19, engine::TextAnchor::MiddleCenter);
    waitingText.SetText("Rewards waiting: tap!");
    waitingText.SetRaycastTarget(false);
    _rewardsWaitingText = &waitingText;
    _rewardsWaiting = &waiting;
    waiting.SetActive(false);

    // Folds the card to its header line and back.
    auto& toggle = Child(panel, "Fold", {1, 1}, {34, 34}, {-18, -18});
    auto& toggleImage = Panel(toggle, engine::Color(1, 1, 1, 0.12f), 17);
    _foldButton = &toggle.AddComponent<engine::Button>();
    _foldButton->SetTargetGraphic(&toggleImage);
    _foldMark = &Label(toggle, "Mark", {0.5f, 0.5f}, {34, 34}, {0, 2}, 24, engine::TextAnchor::MiddleCenter);
    _foldMark->SetText("-");
    _foldMark->SetRaycastTarget(false);

    // The view takes its own copy of _items, so a later change to this one does not reach it.
    _view = std::make_unique<TaskBoardView>(root.GetWorld(), _items);
}

void TaskBoardController::SetCollapsed(bool collapsed) {
    _collapsed = collapsed;
    if (_foldMark) _foldMark->SetText(collapsed ? "+" : "-");
    _fittedHeader.clear();  // the header width changes: fit it again
    if (_view) _view->SetCollapsed(collapsed);
}

// Tables given before Build travel to the view inside _items; later ones are written into the
// view's copy too. The view reads them when it next shows a task, and a null pointer leaves the
// earlier tables in place.
void TaskBoardController::SetTexts(Localization* texts) {
    if (!texts) return;
    _items.Texts = texts;
    if (_view) _view->GetItems().Texts = texts;
}

// May run before or after Start. Before it, the controller is kept for Start to find; after it,
// Start has already returned for lack of a controller, so it is run again here. _caller keeps a
// repeated call from registering with the dialogs twice.
void TaskBoardController::Initialize(GameTasksController& tasks, IDialogController* dialogs, AudioController* audio) {
    _tasks = &tasks;
    _audio = audio;
    if (dialogs && !_caller) {
        _dialogs = dialogs;
        try {
            _dialogs->AddCaller(this, DialogType::TASKS, {});
            _caller = true;
        } catch (const std::exception& ex) {
            // A dialog table without the tasks dialog: the board still shows progress.
            engine::Log::Warning("[TaskBoardController] TASKS: {}", ex.what());
        }
    }
    if (_started) Start();
}

void TaskBoardController::Start() {
    _started = true;
    Build();
    if (!_tasks || _listening) return;
    // The badge starts at scale zero, so the first waiting reward makes it pop in.
    if (_notifyImageTransform) _notifyImageTransform->SetLocalScale(engine::Vec3(0.0f));
    // A controller that became ready earlier will not fire Initialized again, so its state is
    // checked before connecting.
    if (_tasks->IsInitialized())
        OnTasksInitialized();
    else
        _connections.push_back(_tasks->Initialized.Connect([this] { OnTasksInitialized(); }));
}

void TaskBoardController::OnTasksInitialized() {
    // Guards against connecting everything twice, which would make each tap and event act twice.
    if (_listening) return;
    _listening = true;
    _connections.push_back(_tasks->AnyTaskProgressChanged.Connect([this](GameTask& task) {
        // Progress made while a reward was already waiting is no news for the card: a task past
        // its goal would otherwise keep calling itself back onto the board.
        if (task.CurrentState() == GameTask::State::AwaitingReward && task.PreviousState() == GameTask::State::AwaitingReward)
            return;
        _view->ShowTask(task);
    }));
    _connections.push_back(_tasks->AnyTaskChangedState.Connect([this](GameTask&) { UpdateBadge(); }));
    if (_openDialogBtn) _connections.push_back(_openDialogBtn->onClick.Connect([this] { OpenTaskDialog(); }));
    if (_panelButton) _connections.push_back(_panelButton->onClick.Connect([this] { OpenTaskDialog(); }));
    if (_rewardsWaitingButton) _connections.push_back(_rewardsWaitingButton->onClick.Connect([this] { OpenTaskDialog(); }));
    if (_foldButton) _connections.push_back(_foldButton->onClick.Connect([this] { SetCollapsed(!_collapsed); }));
    // The events report only later changes, so the badge and the first task are set from the
    // present state.
    UpdateBadge();
    auto sorted = _tasks->GetSortedTasks();
    if (!sorted.empty()) _view->ShowTask(*sorted.front());
}

void TaskBoardController::UpdateBadge() {
    if (_rewardsWaiting && _tasks) {
        const bool waiting = _tasks->GetTasksAmountByState(GameTask::State::AwaitingReward) > 0;
        _rewardsWaiting->SetActive(waiting);
        if (waiting && _rewardsWaitingText && _items.Texts) {
            // Without term tables the built-in English text stays on the tag.
            auto& words = LocalizedText::Of(*_rewardsWaitingText);
            words.Initialize(_items.Texts);
            words.SetTerm("TASKS_REWARDS_WAITING");
        }
    }
    if (!_notifyImageTransform || !_tasks) return;
    // Stops a pop still running from the previous change, so that two tweens do not pull the scale
    // in opposite directions.
    engine::DOKill(*_notifyImageTransform);
    if (_tasks->GetTasksAmountByState(GameTask::State::AwaitingReward) > 0)
        engine::DOScale(*_notifyImageTransform, 1.0f, BadgeDuration).SetEase(engine::Ease::OutBack);
    else
        engine::DOScale(*_notifyImageTransform, 0.0f, BadgeDuration).SetEase(engine::Ease::InBack);
}

void TaskBoardController::LateUpdate() {
    engine::Text* header = _view ? _view->GetItems().Text : nullptr;
    // Runs every frame but measures only when the text differs from the one last fitted, which
    // also catches a header re-translated from outside this class.
    if (!header || header->GetText() == _fittedHeader) return;
    _fittedHeader = header->GetText();
    auto* rect = header->gameObject().GetComponent<engine::RectTransform>();
    const float width = rect ? rect->Rect().width : 0.0f;
    if (width <= 0) return;
    // Tries 19, 18 and so on down to 14 and stops at the first size that gives one line; a header
    // still too long stays at 14.
    for (float size = HeaderFontSize; size >= HeaderMinFontSize; size -= 1.0f) {
        header->SetFontSize(size);
        if (header->Lines(width, header->Metrics()).size() <= 1) break;
    }
}

bool TaskBoardController::SaysRewardsWaiting() const { return _rewardsWaiting && _rewardsWaiting->ActiveSelf(); }

void TaskBoardController::ForceShowTask(GameTask& task) {
    if (_view) _view->ForceShowTask(task);
}

void TaskBoardController::OpenTaskDialog() {
    // The click sound is optional: with no audio controller, or a sound the player does not have,
    // the dialog still opens.
    if (_audio) {
        try {
            _audio->GetSoundPlayer().PlaySoundByType(SoundPlayer::SoundType::CLICK, 0.1f);
        } catch (const std::out_of_range&) {
            // Not authored in this scene's sound player: silent.
        }
    }
    if (_dialogs) _dialogs->OpenDialog(DialogType::TASKS);
}

// Connections go first, so no event or tap can reach the view while it is torn down. RemoveCaller
// runs only if AddCaller succeeded.
void TaskBoardController::OnDestroy() {
    _connections.clear();
    if (_dialogs && _caller) _dialogs->RemoveCaller(this, DialogType::TASKS);
    _caller = false;
    // The widgets are children, already gone: tweens are killed by identity only.
    if (_notifyImageTransform) engine::TweenManager::Of(GetWorld()).Kill(_notifyImageTransform);
    _view.reset();
}

}  // namespace game
