/*
 * Shows the current truck being replaced by the next one and commits the change when the dialog
 * closes. Initialize reads both model numbers while the change is still pending, then starts six
 * parallel tweens: scale, fade and slide for each truck. Close updates the model and kills
 * whatever is still moving through the handles in _tweens. The tweens ignore the time scale, so
 * they also play while game time stands still.
 */
#include "ui/NewTruckDialog.h"

#include "audio/AudioController.h"
#include "engine/base/Log.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "truck/PlayerInstanceController.h"
#include "truck/TruckModelController.h"
#include "ui/UiSound.h"

#include <algorithm>

namespace game {

std::string NewTruckDialog::SpriteFor(const std::vector<std::string>& sprites, int modelNumber) {
    if (sprites.empty()) return {};
    // With four sprites last is 3, so 7 gives picture 3 and -1 gives picture 0. The empty list
    // must leave earlier: last would be -1, and std::clamp needs its low bound not above its high
    // one.
    const int last = static_cast<int>(sprites.size()) - 1;
    return sprites[static_cast<std::size_t>(std::clamp(modelNumber, 0, last))];
}

void NewTruckDialog::Initialize(TruckModelController* models, AudioController* audio) {
    // A repeat would play the fanfare again and start a second set of tweens on the same objects.
    if (_initialized) return;
    _initialized = true;
    _models = models;
    _audio = audio;
    if (_parts.okButton) _ok = _parts.okButton->onClick.Connect([this] { Close(); });
    PlayUiSound(_audio, SoundPlayer::SoundType::SHORT_FANFARE, 0.5f);
    const int next = _models ? _models->GetModelNumber() : 0;
    const int current = _models ? _models->CurrentModelNumber() : 0;
    if (_parts.newTruckImage) {
        _parts.newTruckImage->SetSprite(SpriteFor(_parts.truckSprites, next));
        // The native size comes from the sprite, so the sprite is set first.
        _parts.newTruckImage->SetNativeSize();
    }
    if (_parts.oldTruckImage) {
        _parts.oldTruckImage->SetSprite(SpriteFor(_parts.truckSprites, current));
        _parts.oldTruckImage->SetNativeSize();
    }
    // Without all four parts there is no slide, but the pictures set so far and the OK button
    // still work.
    if (!_parts.newTruckTransform || !_parts.oldTruckTransform || !_parts.newTruckImage || !_parts.oldTruckImage) return;

    auto& tweens = engine::TweenManager::Of(GetWorld());
    engine::RectTransform* fresh = _parts.newTruckTransform;
    engine::RectTransform* old = _parts.oldTruckTransform;
    // Read before any tween moves the old truck, because the new one ends here. With old at (0, 0)
    // and fresh at (50, 0), fresh travels from (350, 0) to (0, 0) while old leaves for (-300, 0).
    const engine::Vec2 oldPlace = old->AnchoredPosition();
    const engine::Vec2 start = fresh->AnchoredPosition() + engine::Vec2{SlideDistance, 0};
    fresh->transform().SetLocalScale(engine::Vec3(0.0f));
    _parts.newTruckImage->SetAlpha(0.0f);
    fresh->SetAnchoredPosition(start);
    _tweens.push_back(engine::DOScale(fresh->transform(), 1.0f, AnimationDuration).SetUpdate(true));
    _tweens.push_back(engine::DOFade(*_parts.newTruckImage, 1.0f, AnimationDuration).SetUpdate(true));
    _tweens.push_back(tweens
                          .FromTo<engine::Vec2>([fresh](engine::Vec2 p) { fresh->SetAnchoredPosition(p); }, start, oldPlace,
                                                AnimationDuration, fresh, &gameObject())
                          .SetUpdate(true));
    _tweens.push_back(engine::DOScale(old->transform(), 0.0f, AnimationDuration).SetUpdate(true));
    _tweens.push_back(engine::DOFade(*_parts.oldTruckImage, 0.0f, AnimationDuration).SetUpdate(true));
    _tweens.push_back(tweens
                          .FromTo<engine::Vec2>([old](engine::Vec2 p) { old->SetAnchoredPosition(p); }, oldPlace,
                                                oldPlace - engine::Vec2{SlideDistance, 0}, AnimationDuration, old, &gameObject())
                          .SetUpdate(true));
}

void NewTruckDialog::Close() {
    // Keeps a second call from applying the model twice.
    if (IsClosed()) return;
    // Esc reaches this override through PauseController's call to Close(), so it applies the model
    // just as OK does.
    if (_models) {
        _models->UpdateModel();
        _models->ApplyDialog();
    }
    PlayClick(_audio);
    // The slide setters hold raw pointers to the two transforms, so they are stopped before the
    // dialog goes.
    for (auto& t : _tweens) t.Kill();
    _tweens.clear();
    _ok = {};
    Dialog::Close();
}

}  // namespace game
