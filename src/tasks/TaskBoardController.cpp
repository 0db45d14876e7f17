#include "tasks/TaskBoardController.h"

#include "audio/AudioController.h"
#include "audio/SoundPlayer.h"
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

// The look: a round button with the badge at the top-left corner of the object, and the panel
// beside it that grows out to the right.
void TaskBoardController::Build() {
    if (_view) return;
    engine::GameObject& root = gameObject();
    if (!root.GetComponent<engine::RectTransform>()) Rect(root, {0, 1}, {0, 1}, {540, 150}, {24, -132}, {0, 1});

    auto& button = Child(root, "TaskOpenButton", {0, 1}, {96, 96}, {56, -52});
    auto& buttonImage = button.AddComponent<engine::Image>();
    buttonImage.SetColor(engine::Color::Hex(0x3aa0ff));
    buttonImage.SetRoundedRectangle(48);
    _openDialogBtn = &button.AddComponent<engine::Button>();
    _openDialogBtn->SetTargetGraphic(&buttonImage);
    auto& buttonIcon = Child(button, "Icon", {0.5f, 0.5f}, {56, 56}, {0, 0});
    auto& icon = buttonIcon.AddComponent<engine::Image>();
    icon.SetSprite("check");
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    auto& badge = Child(button, "Badge", {1, 1}, {34, 34}, {-8, -8});
    Panel(badge, engine::Color::Hex(0xff4a3d), 17);
    Label(badge, "Mark", {0.5f, 0.5f}, {34, 34}, {0, 0}, 26, engine::TextAnchor::MiddleCenter);
    badge.GetComponentInChildren<engine::Text>()->SetText("!");
    _notifyImageTransform = &badge.transform();

    auto& panel = root.GetWorld().CreateObject("Panel", &root.transform());
    _items.Transform = &Rect(panel, {0, 1}, {0, 1}, _items.DefaultBoardSize, {112, 0}, {0, 1});
    Panel(panel, engine::Color(0.1f, 0.12f, 0.16f, 0.78f), 20);
    _items.ContentCanvasGroup = &panel.AddComponent<engine::CanvasGroup>();
    _items.ContentCanvasGroup->SetBlocksRaycasts(false);

    auto& image = Child(panel, "TaskIcon", {0, 1}, {64, 64}, {44, -44});
    _items.RewardImage = &image.AddComponent<engine::Image>();
    _items.RewardImage->SetPreserveAspect(true);
    _items.RewardImage->SetRaycastTarget(false);
    _items.RewardImageTransform = image.GetComponent<engine::RectTransform>();
    _items.Text = &Label(panel, "Header", {0, 1}, {330, 40}, {250, -26}, 28, engine::TextAnchor::MiddleLeft);

    auto& slider = Child(panel, "Slider", {0, 1}, {250, 22}, {215, -66});
    Panel(slider, engine::Color::Hex(0x30384a), 11);
    auto& fill = Child(slider, "Fill", {0, 0}, {0, 0}, {0, 0});
    Rect(fill, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Panel(fill, engine::Color::Hex(0x7ddc6e), 11);
    _items.Slider = &slider.AddComponent<engine::Slider>();
    _items.Slider->SetFillRect(fill.GetComponent<engine::RectTransform>());
    _items.Slider->SetInteractable(false);
    _items.SliderText = &Label(panel, "Progress", {0, 1}, {90, 30}, {390, -66}, 24, engine::TextAnchor::MiddleCenter);

    auto& rewards = Child(panel, "Rewards", {0, 0}, {400, 52}, {215, 28});
    _items.RewardSection = &rewards;
    Label(rewards, "Caption", {0, 0.5f}, {110, 40}, {60, 0}, 22, engine::TextAnchor::MiddleLeft, engine::Color::Hex(0xb8c2d6))
        .SetText("Reward:");
    auto& spawn = Child(rewards, "RewardSpawnPoint", {0, 0.5f}, {280, 52}, {250, 0});
    auto& layout = spawn.AddComponent<engine::HorizontalLayoutGroup>();
    layout.SetSpacing(6);
    layout.SetChildAlignment(engine::TextAnchor::MiddleLeft);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    _items.RewardSpawnPoint = &spawn;

    _view = std::make_unique<TaskBoardView>(root.GetWorld(), _items);
}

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

void TaskBoardController::Inject(engine::Container& container) {
    auto* tasks = container.TryResolve<GameTasksController>();
    if (!tasks) {
        engine::Log::Warning("[TaskBoardController] No game tasks in this scene; the board stays hidden");
        return;
    }
    Initialize(*tasks, container.TryResolve<IDialogController>(), container.TryResolve<AudioController>());
}

void TaskBoardController::Start() {
    _started = true;
    Build();
    if (!_tasks || _listening) return;
    if (_notifyImageTransform) _notifyImageTransform->SetLocalScale(engine::Vec3(0.0f));
    if (_tasks->IsInitialized())
        OnTasksInitialized();
    else
        _connections.push_back(_tasks->Initialized.Connect([this] { OnTasksInitialized(); }));
}

void TaskBoardController::OnTasksInitialized() {
    if (_listening) return;
    _listening = true;
    _connections.push_back(_tasks->AnyTaskProgressChanged.Connect([this](GameTask& task) {
        if (task.CurrentState() == GameTask::State::AwaitingReward && task.PreviousState() == GameTask::State::AwaitingReward)
            return;
        _view->ShowTask(task);
    }));
    _connections.push_back(_tasks->AnyTaskChangedState.Connect([this](GameTask&) { UpdateBadge(); }));
    if (_openDialogBtn) _connections.push_back(_openDialogBtn->onClick.Connect([this] { OpenTaskDialog(); }));
    UpdateBadge();
    auto sorted = _tasks->GetSortedTasks();
    if (!sorted.empty()) _view->ShowTask(*sorted.front());
}

void TaskBoardController::UpdateBadge() {
    if (!_notifyImageTransform || !_tasks) return;
    engine::DOKill(*_notifyImageTransform);
    if (_tasks->GetTasksAmountByState(GameTask::State::AwaitingReward) > 0)
        engine::DOScale(*_notifyImageTransform, 1.0f, BadgeDuration).SetEase(engine::Ease::OutBack);
    else
        engine::DOScale(*_notifyImageTransform, 0.0f, BadgeDuration).SetEase(engine::Ease::InBack);
}

void TaskBoardController::ForceShowTask(GameTask& task) {
    if (_view) _view->ForceShowTask(task);
}

void TaskBoardController::OpenTaskDialog() {
    if (_audio) {
        try {
            _audio->GetSoundPlayer().PlaySoundByType(SoundPlayer::SoundType::CLICK, 0.1f);
        } catch (const std::out_of_range&) {
            // Not authored in this scene's sound player: silent.
        }
    }
    if (_dialogs) _dialogs->OpenDialog(DialogType::TASKS);
}

void TaskBoardController::OnDestroy() {
    _connections.clear();
    if (_dialogs && _caller) _dialogs->RemoveCaller(this, DialogType::TASKS);
    _caller = false;
    // The widgets are children, already gone: tweens are killed by identity only.
    if (_notifyImageTransform) engine::TweenManager::Of(GetWorld()).Kill(_notifyImageTransform);
    _view.reset();
}

}  // namespace game
