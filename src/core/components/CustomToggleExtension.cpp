/*
 * Moves a handle and fills an image to mirror the toggle beside it. Awake looks up the toggle and
 * the track's rectangle, so SetParts must come before it; the subscription then lasts from
 * OnEnable to OnDisable. Start and OnValueChanged both end in Show, which differs between them
 * only in duration.
 */
#include "core/components/CustomToggleExtension.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tweens/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTweens.h"

namespace game {

void CustomToggleExtension::Awake() {
    _toggle = gameObject().GetComponent<engine::Toggle>();
    if (_fillingImage) _fillingRect = _fillingImage->gameObject().GetComponent<engine::RectTransform>();
}

void CustomToggleExtension::OnEnable() {
    if (_toggle) _toggle->onValueChanged.Subscribe(this, &CustomToggleExtension::OnValueChanged);
}

void CustomToggleExtension::OnDisable() {
    if (_toggle) _toggle->onValueChanged.Unsubscribe(this, &CustomToggleExtension::OnValueChanged);
}

void CustomToggleExtension::Start() {
    if (_toggle) Show(_toggle->IsOn(), 0.0f);
}

void CustomToggleExtension::OnValueChanged(bool isOn) { Show(isOn, _switchDuration); }

void CustomToggleExtension::Show(bool isOn, float duration) {
    if (!_handle || !_fillingImage) return;
    auto& tweens = engine::TweenManager::Of(GetWorld());
    // Stops earlier tweens on both parts first, so a quick second switch does not compete with the
    // first.
    tweens.Kill(_handle);
    tweens.Kill(_fillingImage);
    const bool on = isOn != _inverse;
    const float handleWidth = _handle->SizeDelta().x;
    const float fillingWidth = _fillingRect ? _fillingRect->SizeDelta().x : 0.0f;
    // With a track of 100, a handle of 40 and an offset of 5, on gives 85 and off gives 15.
    const float x = on ? fillingWidth - handleWidth * 0.5f + _additionalXAxisOffset : handleWidth * 0.5f - _additionalXAxisOffset;
    const float fill = on ? 1.0f : 0.0f;
    if (duration <= 0) {
        // At once: a zero-length tween would only land on the next tick.
        _handle->SetAnchoredPosition({x, _handle->AnchoredPosition().y});
        _fillingImage->SetFillAmount(fill);
        return;
    }
    engine::DOAnchorPosX(*_handle, x, duration);
    engine::DOFillAmount(*_fillingImage, fill, duration);
}

}  // namespace game
