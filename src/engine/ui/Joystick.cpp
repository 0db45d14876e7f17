/*
 * Turns one pointer's drag into a steering direction and publishes it to the InputSystem. A press
 * records the pointer id and origin, drags from that id update the value, and release, or
 * disabling the component, resets id and value. IsHeld is derived from _pointer, so _pointer must
 * be set or cleared before Publish runs.
 */
#include "engine/ui/Joystick.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Joystick& Joystick::Create(World& world, Transform& canvasRoot) {
    GameObject& area = world.CreateObject("Joystick", &canvasRoot);
    auto& rt = area.AddComponent<RectTransform>();
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({0, 0});
    // Invisible, but still a raycast target by default, so the whole area can take presses; the
    // two circles opt out.
    area.AddComponent<Image>(Color::Clear());
    GameObject& bg = world.CreateObject("Background", &area.transform());
    auto& bgRect = bg.AddComponent<RectTransform>(Vec2(0, 0), Vec2(240, 240));
    bgRect.SetPivot({0.5f, 0.5f});
    auto& bgImage = bg.AddComponent<Image>(Color(1, 1, 1, 0.25f));
    bgImage.SetShape(ImageShape::Circle);
    bgImage.SetRaycastTarget(false);
    GameObject& knob = world.CreateObject("Handle", &bg.transform());
    auto& knobRect = knob.AddComponent<RectTransform>(Vec2(0.5f, 0.5f), Vec2(110, 110));
    auto& knobImage = knob.AddComponent<Image>(Color(1, 1, 1, 0.7f));
    knobImage.SetShape(ImageShape::Circle);
    knobImage.SetRaycastTarget(false);
    auto& stick = area.AddComponent<Joystick>();
    stick.SetVisuals(&bgRect, &knobRect);
    return stick;
}

// With range 110 and dead zone 0.05, an offset of (55, 0) gives (0.5, 0), (220, 0) is cut to (1,
// 0), and (3, 0), about 0.03, gives zero. The range must not be zero; SetHandleRange keeps it at 1
// or more.
Vec2 Joystick::MapOffset(Vec2 offset, float range, float deadZone) {
    Vec2 v = offset / range;
    const float len = glm::length(v);
    if (len > 1) v /= len;
    if (glm::length(v) < deadZone) return {0, 0};
    return v;
}

Vec2 Joystick::Direction() const {
    const InputSystem& input = InputSystem::Of(GetWorld());
    if (input.SteeringBlocked()) return {0, 0};
    return IsHeld() ? _value : input.DeviceAxes();
}
float Joystick::Horizontal() const { return Direction().x; }
float Joystick::Vertical() const { return Direction().y; }

void Joystick::SetVisuals(RectTransform* background, RectTransform* handle) {
    _background = background;
    _handle = handle;
    if (_background) _background->gameObject().SetActive(IsHeld());
}

void Joystick::OnPointerDown(PointerEventData& e) {
    if (IsHeld()) return;  // a second finger does not steal the stick
    RectTransform* rt = gameObject().GetComponent<RectTransform>();
    Canvas* canvas = rt ? rt->RootCanvas() : nullptr;
    // Returns before any state changes, so without a canvas the stick stays unheld.
    if (!canvas) return;
    _pointer = e.pointerId;
    _origin = canvas->ScreenToCanvas(e.position);
    _value = {0, 0};
    if (_background) {
        _background->gameObject().SetActive(true);
        _background->SetScreenPosition(e.position);
    }
    if (_handle) _handle->SetAnchoredPosition({0, 0});
    Publish();
}

void Joystick::OnDrag(PointerEventData& e) {
    if (e.pointerId != _pointer) return;
    RectTransform* rt = gameObject().GetComponent<RectTransform>();
    Canvas* canvas = rt ? rt->RootCanvas() : nullptr;
    if (!canvas) return;
    _value = MapOffset(canvas->ScreenToCanvas(e.position) - _origin, _range, _deadZone);
    if (_handle) {
        // The knob follows the offset without the dead zone: at (3, 0) it moves 3 units while the
        // value stays zero.
        Vec2 offset = canvas->ScreenToCanvas(e.position) - _origin;
        if (glm::length(offset) > _range) offset = glm::normalize(offset) * _range;
        _handle->SetAnchoredPosition(offset);
    }
    Publish();
}

void Joystick::OnPointerUp(PointerEventData& e) {
    if (e.pointerId == _pointer) Release();
}

void Joystick::Release() {
    _pointer = kNoPointer;
    _value = {0, 0};
    if (_handle) _handle->SetAnchoredPosition({0, 0});
    if (_background) _background->gameObject().SetActive(false);
    Publish();
}

void Joystick::Publish() { InputSystem::Of(GetWorld()).SetJoystick(_value, IsHeld()); }

void Joystick::Update() {
    if (IsHeld()) Publish();
}

// Without this, a stick disabled mid-press would leave its last direction held in the InputSystem.
void Joystick::OnDisable() {
    if (IsHeld()) Release();
}

}  // namespace engine
