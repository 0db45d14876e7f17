#pragma once
// TaskBoardController: the HUD task board as one self-contained piece: the panel, the button that
// opens the tasks dialog and its badge (a reward is waiting). Builds its widgets under its own
// object, so the HUD can place that object wherever it likes.
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "tasks/TaskBoardView.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class AudioController;
class GameTasksController;
class IDialogController;

class TaskBoardController final : public engine::Component {
public:
    static constexpr float BadgeDuration = 0.2f;
    static constexpr float HeaderFontSize = 19.0f;  // canvas units; long headers shrink to fit one line
    static constexpr float HeaderMinFontSize = 14.0f;

    void Initialize(GameTasksController& tasks, IDialogController* dialogs, AudioController* audio);
    // The term tables for the board's words (optional: without them the terms show as written).
    void SetTexts(Localization* texts);
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Keeps the header on one line (a new task or language may make it longer).
    void LateUpdate() override;

    // Shows the task at once and keeps it until it leaves progress (the tutorial).
    void ForceShowTask(GameTask& task);
    void OpenTaskDialog();
    // Folds the card to its header line (true) or opens it again.
    void SetCollapsed(bool collapsed);
    bool IsCollapsed() const { return _collapsed; }
    // The "rewards waiting" tag is up.
    bool SaysRewardsWaiting() const;
    engine::Button* PanelButton() const { return _panelButton; }

    TaskBoardView* View() const { return _view.get(); }
    engine::Button* OpenDialogButton() const { return _openDialogBtn; }
    engine::Transform* Badge() const { return _notifyImageTransform; }
    GameTasksController* Tasks() const { return _tasks; }
    IDialogController* Dialogs() const { return _dialogs; }

private:
    void Build();
    void OnTasksInitialized();
    void UpdateBadge();

    engine::Button* _openDialogBtn = nullptr;
    engine::Button* _panelButton = nullptr;  // the card itself opens the dialog too
    engine::Button* _foldButton = nullptr;
    engine::Button* _rewardsWaitingButton = nullptr;
    engine::GameObject* _rewardsWaiting = nullptr;
    engine::Text* _rewardsWaitingText = nullptr;
    engine::Text* _foldMark = nullptr;
    bool _collapsed = false;
    std::string _fittedHeader;  // the header text last fitted
    engine::Transform* _notifyImageTransform = nullptr;
    TaskBoardView::Items _items;
    std::unique_ptr<TaskBoardView> _view;
    GameTasksController* _tasks = nullptr;
    IDialogController* _dialogs = nullptr;
    AudioController* _audio = nullptr;
    bool _caller = false;
    bool _started = false;
    bool _listening = false;
    std::vector<engine::ScopedConnection> _connections;
};

}  // namespace game
