/*
 * Keeps a value between two limits, shows it through the anchors of a fill and a handle, and lets
 * the pointer choose it. Set clamps, stores, shows and announces a value, in that order. The
 * pointer code turns a screen position into a fraction along the slider's axis and hands that on.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::Clamp(float v) const {
    // The limits are sorted first, because std::clamp needs low <= high and the minimum may be set
    // above the maximum.
    v = std::clamp(v, std::min(_min, _max), std::max(_min, _max));
    return _wholeNumbers ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    const float c = Clamp(v);
    // Compared after clamping, so a value pushed further past an end does not notify again.
    const bool changed = c != _value;
    _value = c;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(_value);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::SetMinValue(float v) {
    _min = v;
    // Brings the value inside the new limit and notifies if that moves it: with a maximum of 10,
    // raising the minimum to 5 turns 3 into 5.
    SetValue(_value);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    _max = v;
    SetValue(_value);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    if (_max == _min) return 0;
    return std::clamp((_value - _min) / (_max - _min), 0.0f, 1.0f);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    const bool reversed = _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
    const int axis = (_direction == SliderDirection::BottomToTop || _direction == SliderDirection::TopToBottom) ? 1 : 0;
    if (_fill) {
        Vec2 mn = _fill->AnchorMin(), mx = _fill->AnchorMax();
        if (reversed) {
            // A reversed fill grows from the far end: t = 0.3 spans 0.7 to 1.
            mn[axis] = 1 - t;
            mx[axis] = 1;
        } else {
            mn[axis] = 0;
            mx[axis] = t;
        }
        _fill->SetAnchors(mn, mx);
    }
    if (_handle) {
        Vec2 mn = _handle->AnchorMin(), mx = _handle->AnchorMax();
        mn[axis] = mx[axis] = reversed ? 1 - t : t;
        _handle->SetAnchors(mn, mx);
    }
}

void Slider::SetFromPointer(const PointerEventData& e) {
    RectTransform* rt = gameObject().GetComponent<RectTransform>();
    Canvas* canvas = rt ? rt->RootCanvas() : nullptr;
    if (!rt || !canvas) return;
    const Vec2 local = UiApply(glm::inverse(rt->LocalToCanvas()), canvas->ScreenToCanvas(e.position));
    const UiRect r = rt->RectInParent();
    const int axis = (_direction == SliderDirection::BottomToTop || _direction == SliderDirection::TopToBottom) ? 1 : 0;
    const float size = r.Size()[axis];
    // A rectangle without extent along the axis would divide by zero below.
    if (size <= 0) return;
    float t = std::clamp((local[axis] - r.Min()[axis]) / size, 0.0f, 1.0f);
    if (_direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e);
}

}  // namespace engine
