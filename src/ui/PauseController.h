#pragma once
// PauseController: the desktop's pause and menu keys in the game scene. Esc (or the controller's
// B) closes the top dialog, and with none open pauses; P (Start) pauses and resumes; losing the
// window's focus pauses. While paused game time stands still (time scale 0: fixed steps, scaled
// waits and tweens stop; stored UTC end times run on as when the app is away), steering reads
// zero, and the pause menu shows whenever no other dialog is up. Also moves keyboard and
// controller focus over the UI: Tab, arrows and the d-pad move it, Enter and A press.
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "uikit/DialogType.h"

#include <vector>

namespace game {

class Dialog;
class IDialogController;

class PauseController final : public engine::Component {
public:
    void Initialize(IDialogController& dialogs);
    // Layers drawn above the dialogs (the tutorial's) that step aside while the game is paused.
    void SetHiddenWhilePaused(std::vector<engine::GameObject*> objects) { _hiddenWhilePaused = std::move(objects); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    bool IsPaused() const { return _paused; }
    void Pause();
    void Resume();
    // From the pause menu: the menu gives way to `type`, and comes back once it is closed.
    void OpenOverMenu(DialogType type);
    void Quit();
    // While a screen waits for a key to bind, the menu keys do nothing.
    void SetCapturingKey(bool capturing);

    // The open dialog on top (the one Esc closes), or null.
    static Dialog* TopDialog(engine::World& world);

private:
    void HoldTime();
    void ShowHiddenLayers(bool show);
    void OnDialogClosed(DialogType type);
    void OnDialogOpened(DialogType type);
    void Navigate(bool modal);

    IDialogController* _dialogs = nullptr;
    bool _paused = false;
    bool _menuRequested = false;
    bool _capturingKey = false;
    long long _captureEndedFrame = -1;  // the bound key's own press counts for nothing else
    float _savedTimeScale = 1.0f;
    engine::Vec2 _lastStick{0, 0};
    std::vector<engine::ScopedConnection> _connections;
    std::vector<engine::GameObject*> _hiddenWhilePaused;
    engine::EventToken _focusToken = 0;
};

}  // namespace game
