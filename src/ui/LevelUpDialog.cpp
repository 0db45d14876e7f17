/*
 * Runs one timed sequence on the dialog's canvas group and closes the dialog at its end. Awake
 * hides the group, Initialize takes the level and the audio, and Start builds the sequence. The
 * sequence's first callback reads both, so Initialize has to come before it.
 */
#include "ui/LevelUpDialog.h"

#include "audio/AudioController.h"
#include "economy/IExperienceService.h"
#include "engine/scene/GameObject.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "ui/UiSound.h"

#include <string>

namespace game {

void LevelUpDialog::Awake() {
    _group = gameObject().GetComponent<engine::CanvasGroup>();
    if (_group) _group->SetAlpha(0.0f);
}

void LevelUpDialog::Initialize(IExperienceService& experience, AudioController* audio) {
    _audio = audio;
    // The level is copied here, so a later level gain does not change the number shown.
    _level = experience.CurrentLevel();
}

void LevelUpDialog::Start() {
    // The dialog system's own fade would fight this one.
    auto& tweens = engine::TweenManager::Of(GetWorld());
    if (_group) {
        tweens.Kill(_group);
        _group->SetAlpha(0.0f);
    }
    auto seq = tweens.CreateSequence(this, &gameObject());
    seq.AppendCallback([this] {
        if (_lvlValueText) _lvlValueText->SetText(std::to_string(_level));
        PlayUiSound(_audio, SoundPlayer::SoundType::SHORT_FANFARE, 1.0f);
    });
    // Without a canvas group, plain intervals of the same length replace the fades, so the dialog
    // still closes after 1 + 2 + 0.5 = 3.5 seconds.
    if (_group)
        seq.Append(engine::DOFade(*_group, 1.0f, FadeInDuration).SetEase(engine::Ease::Linear));
    else
        seq.AppendInterval(FadeInDuration);
    seq.AppendInterval(HoldDuration);
    if (_group)
        seq.Append(engine::DOFade(*_group, 0.0f, FadeOutDuration).SetEase(engine::Ease::Linear));
    else
        seq.AppendInterval(FadeOutDuration);
    seq.AppendCallback([this] {
        _sequence = {};  // finished: nothing left to kill from inside its own callback
        Close();
    });
    seq.SetUpdate(true);  // dialogs hold play: they run on real time
    _sequence = seq;
}

void LevelUpDialog::Close() {
    if (IsClosed()) return;
    // On an early close this stops the sequence, whose callbacks use this dialog.
    _sequence.Kill();
    Dialog::Close();
}

void LevelUpDialog::OnDestroy() { _sequence.Kill(); }

}  // namespace game
