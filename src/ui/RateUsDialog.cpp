/*
 * Runs the rating dialog: OnEnable connects the two buttons, Start builds the looping light
 * animations, and OnDisable drops both. The button handlers read the audio, opener and store page
 * when clicked, so Initialize may come after OnEnable but must come before the first click.
 */
#include "ui/RateUsDialog.h"

#include "audio/AudioController.h"
#include "engine/base/Log.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "platform/IUrlOpener.h"
#include "ui/ExternalLinks.h"
#include "ui/UiSound.h"

namespace game {

void RateUsDialog::Initialize(AudioController* audio, platform::IUrlOpener* opener, std::string storePage) {
    _audio = audio;
    _opener = opener;
    _storePage = std::move(storePage);
    PlayUiSound(_audio, SoundPlayer::SoundType::OPEN_DIALOG, 0.1f);
}

void RateUsDialog::OnEnable() {
    Dialog::OnEnable();
    // The connections are kept in _buttons, which OnDisable empties; otherwise enabling the dialog
    // again would make one click act twice.
    if (_parts.rateButton)
        _buttons.push_back(_parts.rateButton->onClick.Connect([this] {
            PlayClick(_audio);
            if (_storePage.empty())
                engine::Log::Warning("[RateUsDialog] No store page authored");
            else if (_opener)
                _opener->OpenUrl(_storePage);
        }));
    if (_parts.notNowButton)
        _buttons.push_back(_parts.notNowButton->onClick.Connect([this] {
            PlayClick(_audio);
            Close();
        }));
}

void RateUsDialog::Start() {
    auto& tweens = engine::TweenManager::Of(GetWorld());
    // The lights take turns: stars to the right, button to the right, stars back, button back.
    // Four steps of 1.5 s make a 6 s round. Both lights are needed, since the steps share one
    // sequence.
    if (_parts.starsLight && _parts.rateLight) {
        auto seq = tweens.CreateSequence(this, &gameObject());
        seq.Append(engine::DOLocalMoveX(*_parts.starsLight, SweepX, RATE_HIGHLIGHT_DURATION))
            .Append(engine::DOLocalMoveX(*_parts.rateLight, SweepX, RATE_HIGHLIGHT_DURATION))
            .Append(engine::DOLocalMoveX(*_parts.starsLight, -SweepX, RATE_HIGHLIGHT_DURATION))
            .Append(engine::DOLocalMoveX(*_parts.rateLight, -SweepX, RATE_HIGHLIGHT_DURATION));
        seq.SetLoops(-1).SetUpdate(true);
        _sweep = seq;
    }
    if (_parts.truckHeadlights) {
        auto seq = tweens.CreateSequence(this, &gameObject());
        // The second fade goes to the value already reached, so it serves as a 0.25 s hold. One
        // round is 0.25 up, 0.25 held, 0.25 down and 5 s dark, 5.75 s in all.
        seq.Append(engine::DOFade(*_parts.truckHeadlights, 1.0f, 0.25f))
            .Append(engine::DOFade(*_parts.truckHeadlights, 1.0f, 0.25f))
            .Append(engine::DOFade(*_parts.truckHeadlights, 0.0f, 0.25f))
            .AppendInterval(5.0f);
        seq.SetLoops(-1).SetUpdate(true);
        _blink = seq;
    }
}

void RateUsDialog::OnDisable() {
    _buttons.clear();
    _sweep.Kill();
    _blink.Kill();
    Dialog::OnDisable();
}

}  // namespace game
