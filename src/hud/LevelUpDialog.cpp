/*
 * Shows the current level in the level-up window, plays a fanfare and closes the window on OK. The
 * level is written in Inject and again in OnEnable, so a window that is reused shows the new
 * number.
 */
#include "audio/AudioController.h"
#include "hud/LevelUpDialog.h"

#include "economy/IExperienceService.h"
#include "engine/ui/Button.h"
#include "engine/scene/Container.h"
#include "engine/ui/Text.h"
#include "hud/HudSound.h"

namespace game {

void LevelUpDialog::Inject(engine::Container& container) {
    _experience = container.TryResolve<IExperienceService>();
    _audio = container.TryResolve<AudioController>();
    if (_experience && _levelText) _levelText->SetText(std::to_string(_experience->CurrentLevel()));
}

void LevelUpDialog::OnEnable() {
    Dialog::OnEnable();
    if (_experience && _levelText) _levelText->SetText(std::to_string(_experience->CurrentLevel()));
    PlayHudSound(_audio, SoundPlayer::SoundType::SHORT_FANFARE, 0.6f);
    // A zero token means not subscribed, so a repeated OnEnable does not add a second handler.
    // OnDisable resets it.
    if (_okButton && !_okToken) _okToken = _okButton->onClick.Subscribe([this] { Close(); });
}

void LevelUpDialog::OnDisable() {
    if (_okButton && _okToken) _okButton->onClick.Unsubscribe(_okToken);
    _okToken = 0;
    Dialog::OnDisable();
}

}  // namespace game
