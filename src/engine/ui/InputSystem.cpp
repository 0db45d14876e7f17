/*
 * Turns raw device input into per-world state that the game polls, and passes pointer input on to
 * the UiSystem. The recorded feeding methods raise Fed through Notify before changing state, so a
 * listener also sees input that is then ignored. Mouse and touches share one pointer path, the
 * mouse under its own id. Held keys persist across frames, while the press and release sets last
 * until the end-of-frame hook clears them. Focus and minimise changes meet in UpdatePause, which
 * drops held input.
 */
#include "engine/ui/InputSystem.h"

#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace engine {

// Creates the system on first use; the world owns it from then on.
InputSystem& InputSystem::Of(World& world) {
    if (InputSystem* s = world.GetSystem<InputSystem>()) return *s;
    return world.OwnSystem(std::make_unique<InputSystem>(world));
}

InputSystem::InputSystem(World& world) : _world(world) {
    // The callback captures this, so the destructor has to remove the hook. Clearing only at the
    // end of the frame lets a key pressed and released within one frame show in both sets.
    _hook = _world.AddHook(LoopPhase::EndOfFrame, [this] {
        _pressedThisFrame.clear();
        _releasedThisFrame.clear();
        _lastKeyDown = KeyCode::None;
    });
}

InputSystem::~InputSystem() { _world.RemoveHook(_hook); }

void InputSystem::KeyDown(KeyCode key) {
    Notify({InputEventKind::KeyDown, static_cast<int>(key)});
    // Only the first down of a held key counts: a repeat finds it already in the set and reports
    // no new press.
    if (_keys.insert(key).second) {
        _pressedThisFrame.insert(key);
        _lastKeyDown = key;
    }
}

void InputSystem::KeyUp(KeyCode key) {
    Notify({InputEventKind::KeyUp, static_cast<int>(key)});
    if (_keys.erase(key)) _releasedThisFrame.insert(key);
}

void InputSystem::PointerDown(int id, Vec2 px) {
    _touches[id] = px;
    // A repeated down for the same id updates its position but keeps its place in the order.
    if (std::find(_touchOrder.begin(), _touchOrder.end(), id) == _touchOrder.end()) _touchOrder.push_back(id);
    UiSystem::Of(_world).PointerDown(id, px);
}

void InputSystem::PointerMove(int id, Vec2 px) {
    // Drops moves of pointers that are not down, so mouse hovering updates MousePosition but does
    // not reach the UI.
    if (!_touches.count(id)) return;
    _touches[id] = px;
    UiSystem::Of(_world).PointerMove(id, px);
}

void InputSystem::PointerUp(int id, Vec2 px) {
    if (!_touches.count(id)) return;
    // Released first: handlers asking for the touch count see it gone.
    _touches.erase(id);
    std::erase(_touchOrder, id);
    UiSystem::Of(_world).PointerUp(id, px);
}

void InputSystem::MouseDown(Vec2 px) {
    Notify({InputEventKind::MouseDown, 0, 0, px});
    _mouse = px;
    _mouseDown = true;
    PointerDown(kMousePointerId, px);
}

void InputSystem::MouseMove(Vec2 px) {
    Notify({InputEventKind::MouseMove, 0, 0, px});
    _mouse = px;
    PointerMove(kMousePointerId, px);
}

void InputSystem::MouseUp(Vec2 px) {
    Notify({InputEventKind::MouseUp, 0, 0, px});
    _mouse = px;
    _mouseDown = false;
    PointerUp(kMousePointerId, px);
}

void InputSystem::MouseWheel(Vec2 steps) {
    Notify({InputEventKind::MouseWheel, 0, 0, steps});
    UiSystem::Of(_world).Scroll(_mouse, steps);
}

void InputSystem::TouchDown(int finger, Vec2 px) {
    Notify({InputEventKind::TouchDown, 0, finger, px});
    PointerDown(finger, px);
}
void InputSystem::TouchMove(int finger, Vec2 px) {
    Notify({InputEventKind::TouchMove, 0, finger, px});
    PointerMove(finger, px);
}
void InputSystem::TouchUp(int finger, Vec2 px) {
    Notify({InputEventKind::TouchUp, 0, finger, px});
    PointerUp(finger, px);
}

void InputSystem::TouchCancel(int finger) {
    Notify({InputEventKind::TouchCancel, 0, finger});
    // An unknown finger stops here, after Fed was raised. UpdatePause also passes the mouse id
    // through this method.
    if (!_touches.erase(finger)) return;
    std::erase(_touchOrder, finger);
    UiSystem::Of(_world).CancelPointer(finger);
}

Vec2 InputSystem::TouchPosition(int index) const {
    if (index < 0 || index >= TouchCount()) return {0, 0};
    return _touches.at(_touchOrder[index]);
}

void InputSystem::PadStick(Vec2 value) {
    Notify({InputEventKind::PadStick, 0, 0, value});
    // Clamped per axis, so a corner can be as long as 1.41; DeviceAxes limits the length.
    _stick = {std::clamp(value.x, -1.0f, 1.0f), std::clamp(value.y, -1.0f, 1.0f)};
}

bool InputSystem::GetAction(InputAction action) const {
    if (GetKey(KeyBindings::PadButton(action))) return true;
    for (KeyCode k : _bindings.Keys(action))
        if (k != KeyCode::None && GetKey(k)) return true;
    return false;
}

bool InputSystem::GetActionDown(InputAction action) const {
    if (GetKeyDown(KeyBindings::PadButton(action))) return true;
    for (KeyCode k : _bindings.Keys(action))
        if (k != KeyCode::None && GetKeyDown(k)) return true;
    return false;
}

// Opposite directions cancel out. Right and up together give (1, 1), length 1.41, scaled to about
// (0.71, 0.71) so a diagonal is as strong as a straight direction.
Vec2 InputSystem::KeyboardAxes() const {
    Vec2 v{0, 0};
    if (GetAction(InputAction::SteerRight)) v.x += 1;
    if (GetAction(InputAction::SteerLeft)) v.x -= 1;
    if (GetAction(InputAction::SteerUp)) v.y += 1;
    if (GetAction(InputAction::SteerDown)) v.y -= 1;
    const float len = glm::length(v);
    return len > 1 ? v / len : v;
}

Vec2 InputSystem::DeviceAxes() const {
    if (_steeringBlocked) return {0, 0};
    // A stick at rest drifts a little; inside the dead zone the keys and the d-pad steer. Past
    // it the deflection is rescaled so full range still reaches 1.
    constexpr float kDeadZone = 0.2f;
    const float len = glm::length(_stick);
    if (len > kDeadZone) {
        // For a stick at (0.6, 0) this is (0.6 - 0.2) / 0.8 = 0.5, giving (0.5, 0); min covers
        // corner deflections longer than 1.
        const float scaled = std::min(1.0f, (len - kDeadZone) / (1.0f - kDeadZone));
        return _stick / len * scaled;
    }
    return KeyboardAxes();
}

void InputSystem::SetJoystick(Vec2 value, bool held) {
    _joystick = held ? value : Vec2(0, 0);
    _joystickHeld = held;
}

// Takes the paused state from before the change, so the event fires only when the combined state
// flips. Minimising an unfocused window raises nothing, and restoring it while still unfocused
// does not resume.
void InputSystem::UpdatePause(bool wasPaused) {
    const bool paused = IsPaused();
    if (paused == wasPaused) return;
    if (paused) {
        // Held pointers end without clicks: their release may never arrive.
        // Consequences of the pause, not inputs of their own: a replay derives them again.
        ++_internal;
        // Iterates over a copy because TouchCancel erases from _touchOrder.
        for (int id : std::vector<int>(_touchOrder)) TouchCancel(id);
        --_internal;
        _mouseDown = false;
        _keys.clear();
        _stick = {0, 0};
    }
    World::Guard("ApplicationPause", [&] { _world.ApplicationPause.Invoke(paused); });
}

void InputSystem::SetFocused(bool focused) {
    Notify({InputEventKind::Focus, 0, 0, {0, 0}, focused});
    if (focused == _focused) return;
    // Must be read before _focused changes, or UpdatePause would see no difference.
    // ApplicationFocus is raised ahead of ApplicationPause.
    const bool wasPaused = IsPaused();
    _focused = focused;
    World::Guard("ApplicationFocus", [&] { _world.ApplicationFocus.Invoke(focused); });
    UpdatePause(wasPaused);
}

void InputSystem::SetMinimised(bool minimised) {
    Notify({InputEventKind::Minimise, 0, 0, {0, 0}, minimised});
    if (minimised == _minimised) return;
    const bool wasPaused = IsPaused();
    _minimised = minimised;
    UpdatePause(wasPaused);
}

// Goes through the public feeding methods, so a replayed event raises Fed again like live input.
void InputSystem::Apply(const InputEvent& e) {
    switch (e.kind) {
        case InputEventKind::KeyDown:
            KeyDown(static_cast<KeyCode>(e.key));
            break;
        case InputEventKind::KeyUp:
            KeyUp(static_cast<KeyCode>(e.key));
            break;
        case InputEventKind::MouseDown:
            MouseDown(e.position);
            break;
        case InputEventKind::MouseMove:
            MouseMove(e.position);
            break;
        case InputEventKind::MouseUp:
            MouseUp(e.position);
            break;
        case InputEventKind::MouseWheel:
            MouseWheel(e.position);
            break;
        case InputEventKind::TouchDown:
            TouchDown(e.finger, e.position);
            break;
        case InputEventKind::TouchMove:
            TouchMove(e.finger, e.position);
            break;
        case InputEventKind::TouchUp:
            TouchUp(e.finger, e.position);
            break;
        case InputEventKind::TouchCancel:
            TouchCancel(e.finger);
            break;
        case InputEventKind::Focus:
            SetFocused(e.flag);
            break;
        case InputEventKind::Minimise:
            SetMinimised(e.flag);
            break;
        case InputEventKind::PadStick:
            PadStick(e.position);
            break;
    }
}

}  // namespace engine
