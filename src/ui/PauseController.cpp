#include "ui/PauseController.h"

#include "engine/base/Log.h"
#include "engine/render/DisplayOptions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/QuitRequest.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/InputSystem.h"
#include "ui/DebugWidgets.h"
#include "uikit/Dialog.h"
#include "uikit/IDialogController.h"

#include <cmath>

namespace game {

void PauseController::Initialize(IDialogController& dialogs) {
    if (_dialogs) return;
    _dialogs = &dialogs;
    // Loaded ahead, so the first Esc shows the menu at once.
    _dialogs->AddCaller(this, DialogType::PAUSE_MENU, {});
    _dialogs->AddCaller(this, DialogType::CONTROLS, {});
    _connections.push_back(_dialogs->DialogClosed.Connect([this](DialogType t) { OnDialogClosed(t); }));
    _connections.push_back(_dialogs->DialogOpened.Connect([this](DialogType t) { OnDialogOpened(t); }));
}

void PauseController::OnEnable() {
    if (!_focusToken)
        _focusToken = GetWorld().ApplicationFocus.Subscribe([this](bool focused) {
            const auto* display = GetWorld().GetSystem<engine::DisplayOptions>();
            if (!focused && (!display || display->pauseOnFocusLoss)) Pause();
        });
}

void PauseController::OnDisable() {
    if (_focusToken) GetWorld().ApplicationFocus.Unsubscribe(_focusToken);
    _focusToken = 0;
}

void PauseController::OnDestroy() {
    // A scene change while paused leaves the next scene running.
    if (_paused) {
        GetWorld().SetTimeScale(_savedTimeScale);
        engine::InputSystem::Of(GetWorld()).SetSteeringBlocked(false);
        ShowHiddenLayers(true);
    }
    _paused = false;
    _connections.clear();
    if (_dialogs) {
        _dialogs->RemoveCaller(this, DialogType::PAUSE_MENU);
        _dialogs->RemoveCaller(this, DialogType::CONTROLS);
    }
}

void PauseController::ShowHiddenLayers(bool show) {
    for (engine::GameObject* o : _hiddenWhilePaused) {
        if (!GetWorld().IsAlive(o)) continue;
        auto* group = o->GetComponent<engine::CanvasGroup>();
        if (!group) group = &o->AddComponent<engine::CanvasGroup>();
        group->SetAlpha(show ? 1.0f : 0.0f);
        group->SetBlocksRaycasts(show);
    }
}

Dialog* PauseController::TopDialog(engine::World& world) {
    // One dialog is open at a time; a closed one lingers until the end of the frame.
    for (Dialog* d : world.FindObjectsOfType<Dialog>())
        if (!d->IsClosed() && d->IsActiveAndEnabled()) return d;
    return nullptr;
}

void PauseController::HoldTime() {
    // Whoever else sets the scale while we hold the pause (a dialog's own pause) hands us the
    // value to come back to.
    auto& world = GetWorld();
    if (world.GetTime().timeScale != 0.0f) {
        _savedTimeScale = world.GetTime().timeScale;
        world.SetTimeScale(0.0f);
    }
}

void PauseController::Pause() {
    if (_paused) return;
    _paused = true;
    _savedTimeScale = GetWorld().GetTime().timeScale;
    HoldTime();
    engine::InputSystem::Of(GetWorld()).SetSteeringBlocked(true);
    ShowHiddenLayers(false);
    engine::Log::Info("[Pause] Paused");
}

void PauseController::Resume() {
    if (!_paused) return;
    _paused = false;
    if (Dialog* top = TopDialog(GetWorld()); top && top->Type() == DialogType::PAUSE_MENU) top->Close();
    GetWorld().SetTimeScale(_savedTimeScale);
    engine::InputSystem::Of(GetWorld()).SetSteeringBlocked(false);
    ShowHiddenLayers(true);
    engine::FocusNavigator::Of(GetWorld()).Clear();
    engine::Log::Info("[Pause] Resumed");
}

void PauseController::OpenOverMenu(DialogType type) {
    if (Dialog* top = TopDialog(GetWorld()); top && top->Type() == DialogType::PAUSE_MENU) top->Close();
    if (_dialogs) _dialogs->OpenDialog(type);
}

void PauseController::Quit() {
    engine::Log::Info("[Pause] Quit from the menu");
    engine::RequestQuit(GetWorld());
}

void PauseController::OnDialogOpened(DialogType type) {
    if (type != DialogType::PAUSE_MENU) return;
    const bool ours = _menuRequested;
    _menuRequested = false;
    if (_paused) return;
    if (!ours) {
        Pause();  // someone else opened the menu (--open-dialog): it pauses like Esc
    } else if (Dialog* top = TopDialog(GetWorld()); top && top->Type() == DialogType::PAUSE_MENU) {
        top->Close();  // resumed while the menu was still on its way
    }
}

void PauseController::OnDialogClosed(DialogType type) {
    if (type == DialogType::PAUSE_MENU) _menuRequested = false;
    engine::FocusNavigator::Of(GetWorld()).Clear();
}

void PauseController::SetCapturingKey(bool capturing) {
    if (_capturingKey && !capturing) _captureEndedFrame = GetWorld().GetTime().frameCount;
    _capturingKey = capturing;
}

void PauseController::Update() {
    auto& input = engine::InputSystem::Of(GetWorld());
    bool capturing = _capturingKey || GetWorld().GetTime().frameCount == _captureEndedFrame;
    // A tester typing into the debug panel's fields uses Backspace and Esc for the text (looked
    // for only on a frame with a key down, not on every frame).
    if (!capturing && input.LastKeyDown() != engine::KeyCode::None)
        for (const DebugTextField* field : GetWorld().FindObjectsOfType<DebugTextField>())
            capturing = capturing || (field->IsFocused() && field->IsActiveAndEnabled());
    if (!capturing) {
        if (input.GetActionDown(engine::InputAction::Back)) {
            if (Dialog* top = TopDialog(GetWorld()))
                top->Type() == DialogType::PAUSE_MENU ? Resume() : top->Close();
            else if (_paused)
                Resume();
            else
                Pause();
        } else if (input.GetActionDown(engine::InputAction::Pause)) {
            _paused ? Resume() : Pause();
        }
    }
    if (_paused) {
        HoldTime();
        if (_dialogs && !_menuRequested && !_dialogs->IsAnyDialogOpened()) {
            _menuRequested = true;
            _dialogs->OpenDialog(DialogType::PAUSE_MENU);
        }
    }
    if (!capturing) Navigate(_dialogs && _dialogs->IsAnyDialogOpened());
}

void PauseController::Navigate(bool modal) {
    auto& input = engine::InputSystem::Of(GetWorld());
    auto& nav = engine::FocusNavigator::Of(GetWorld());
    using A = engine::InputAction;
    if (input.GetActionDown(A::FocusNext))
        nav.Next(input.GetKey(engine::KeyCode::LeftShift) || input.GetKey(engine::KeyCode::RightShift) ? -1 : 1);
    if (modal) {
        // In a dialog the steering keys, the d-pad and flicks of the stick move the focus.
        engine::Vec2 dir{0, 0};
        if (input.GetActionDown(A::SteerUp)) dir = {0, 1};
        if (input.GetActionDown(A::SteerDown)) dir = {0, -1};
        if (input.GetActionDown(A::SteerLeft)) dir = {-1, 0};
        if (input.GetActionDown(A::SteerRight)) dir = {1, 0};
        const engine::Vec2 stick = input.PadStickValue();
        auto flick = [](float now, float before) { return std::abs(now) > 0.6f && std::abs(before) <= 0.6f; };
        if (flick(stick.x, _lastStick.x)) dir = {stick.x > 0 ? 1.0f : -1.0f, 0};
        if (flick(stick.y, _lastStick.y)) dir = {0, stick.y > 0 ? 1.0f : -1.0f};
        if (dir != engine::Vec2(0, 0)) nav.Move(dir);
    }
    _lastStick = input.PadStickValue();
    if (input.GetActionDown(A::Confirm) && !nav.Submit() && modal) nav.Next();
    // A click of the mouse takes over from the keys.
    if (input.MouseButton()) nav.Clear();
}

}  // namespace game
