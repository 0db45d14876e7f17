/*
 * Registers as a caller of the level-up dialog and opens it on each LevelChanged event while
 * enabled. Initialize runs OnEnable itself when the component is already active. An enable before
 * that does nothing, as there are no services to connect to.
 */
#include "hud/LevelUpDialogShower.h"
#include "audio/AudioController.h"

#include "economy/IExperienceService.h"
#include "engine/base/Log.h"
#include "hud/HudSound.h"
#include "uikit/IDialogController.h"

namespace game {

void LevelUpDialogShower::Initialize(IExperienceService& experience, IDialogController& dialogs, AudioController* audio) {
    _experience = &experience;
    _dialogs = &dialogs;
    _audio = audio;
    if (IsActiveAndEnabled()) OnEnable();
}

void LevelUpDialogShower::OnEnable() {
    if (!_experience || _levelChanged.Connected()) return;
    _levelChanged = _experience->LevelChanged.Connect([this] { ShowDialogLevelUp(); });
    if (!_caller) {
        // A failed registration is only logged: _caller stays false, so RemoveCaller is skipped
        // and the next enable tries again.
        try {
            _dialogs->AddCaller(this, DialogType::LEVEL_UP, {});  // preloaded before the first level-up
            _caller = true;
        } catch (const std::exception& ex) {
            engine::Log::Warning("[LevelUpDialogShower] {}", ex.what());
        }
    }
}

void LevelUpDialogShower::OnDisable() {
    _levelChanged.Disconnect();
    if (_caller && _dialogs) _dialogs->RemoveCaller(this, DialogType::LEVEL_UP);
    _caller = false;
}

void LevelUpDialogShower::ShowDialogLevelUp() {
    // The sound comes first, so it is requested even when the dialog fails to open.
    PlayHudSound(_audio, SoundPlayer::SoundType::ON_SHOW_POP_UP, 0.1f);
    try {
        _dialogs->OpenDialog(DialogType::LEVEL_UP, DialogInitArgs::Empty());
    } catch (const std::exception& ex) {
        engine::Log::Warning("[LevelUpDialogShower] {}", ex.what());
    }
}

}  // namespace game
