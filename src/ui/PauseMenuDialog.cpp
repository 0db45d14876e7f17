/*
 * Connects the four menu buttons to PauseController, which does the actual work.
 */
#include "ui/PauseMenuDialog.h"

#include "audio/AudioController.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "ui/PauseController.h"
#include "ui/UiSound.h"

namespace game {

void PauseMenuDialog::Initialize(PauseController* pause, AudioController* audio) {
    // The button actions use _pause unchecked, so nothing is bound while it is null; a later call
    // with a controller still works.
    if (_pause || !pause) return;
    _pause = pause;
    _audio = audio;
    Bind(_parts.resumeButton, [this] { _pause->Resume(); });
    Bind(_parts.settingsButton, [this] { _pause->OpenOverMenu(DialogType::SETTINGS); });
    Bind(_parts.controlsButton, [this] { _pause->OpenOverMenu(DialogType::CONTROLS); });
    Bind(_parts.quitButton, [this] { _pause->Quit(); });
}

void PauseMenuDialog::Start() {
    if (_parts.resumeButton) engine::FocusNavigator::Of(GetWorld()).Focus(_parts.resumeButton);
}

void PauseMenuDialog::Bind(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    // The sound plays first because the action may close this very menu, as Resume does.
    _connections.push_back(button->onClick.Connect([this, action = std::move(action)] {
        PlayClick(_audio);
        action();
    }));
}

}  // namespace game
