#pragma once
// InputSystem: the per-world input state the window (or a test) feeds: keys, mouse, touches
// (routed on to the UI as pointer events), the joystick slots and focus/minimise as pause.
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/ui/InputEvent.h"
#include "engine/ui/KeyBindings.h"
#include "engine/ui/KeyCode.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

class World;

// Pointer id of the mouse; touches use their finger index (0, 1, ...).
constexpr int kMousePointerId = -1;

class InputSystem {
public:
    static InputSystem& Of(World& world);

    explicit InputSystem(World& world);
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;
    ~InputSystem();

    // ---- feeding (screen pixels, origin bottom-left) ----
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    void MouseDown(Vec2 px);
    void MouseMove(Vec2 px);
    void MouseUp(Vec2 px);
    void MouseWheel(Vec2 steps);
    void TouchDown(int finger, Vec2 px);
    void TouchMove(int finger, Vec2 px);
    void TouchUp(int finger, Vec2 px);
    void TouchCancel(int finger);
    // The game controller's left stick, -1..1 each way (y up); its buttons arrive as keys
    // (KeyCode::PadA...). Deflections inside the dead zone read as zero.
    void PadStick(Vec2 value);
    // A controller was plugged in (true) or pulled out: for the player to see; not a game input,
    // so it is not recorded.
    void PadConnection(bool connected) { PadConnectionChanged.Invoke(connected); }
    Event<bool> PadConnectionChanged;
    // Focus loss and minimising pause the application (ApplicationPause(true)); regaining
    // focus while shown resumes it (ApplicationPause(false)).
    void SetFocused(bool focused);
    void SetMinimised(bool minimised);
    bool IsPaused() const { return !_focused || _minimised; }
    // Feeds one input as a value (the same as calling its feeding operation).
    void Apply(const InputEvent& e);
    // Raised for every input fed, before it takes effect (the run recorder listens).
    Event<const InputEvent&> Fed;
    // Typed text (UTF-8) for the focused text field; developer tools only, so it is not recorded.
    void EnterText(const std::string& text) { TextEntered.Invoke(text); }
    Event<const std::string&> TextEntered;

    // ---- state ----
    bool GetKey(KeyCode key) const { return _keys.count(key) > 0; }
    // Pressed / released since the previous frame ended.
    bool GetKeyDown(KeyCode key) const { return _pressedThisFrame.count(key) > 0; }
    bool GetKeyUp(KeyCode key) const { return _releasedThisFrame.count(key) > 0; }
    Vec2 MousePosition() const { return _mouse; }
    bool MouseButton() const { return _mouseDown; }
    // Touches held now (the held mouse button counts as one), in the order they began.
    int TouchCount() const { return static_cast<int>(_touchOrder.size()); }
    Vec2 TouchPosition(int index) const;

    // ---- actions ----
    // Keys bound to the player's actions (the game reads them from its preferences).
    KeyBindings& Bindings() { return _bindings; }
    const KeyBindings& Bindings() const { return _bindings; }
    // A bound key or the action's controller button held / pressed since the previous frame.
    bool GetAction(InputAction action) const;
    bool GetActionDown(InputAction action) const;
    // The last key or button pressed this frame (None when none); the key remapping screen
    // waits on it.
    KeyCode LastKeyDown() const { return _lastKeyDown; }

    // ---- joystick slots ----
    // The steering keys and the d-pad as a direction (length <= 1).
    Vec2 KeyboardAxes() const;
    // The controller's stick past its dead zone, else the steering keys and the d-pad; zero
    // while steering is blocked.
    Vec2 DeviceAxes() const;
    Vec2 PadStickValue() const { return _stick; }
    // Written by the on-screen joystick while it is held.
    void SetJoystick(Vec2 value, bool held);
    // While blocked (the game is paused) every steering source reads zero.
    void SetSteeringBlocked(bool blocked) { _steeringBlocked = blocked; }
    bool SteeringBlocked() const { return _steeringBlocked; }
    // The joystick while held, else the devices.
    Vec2 Direction() const { return _steeringBlocked ? Vec2(0, 0) : (_joystickHeld ? _joystick : DeviceAxes()); }
    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }

private:
    void PointerDown(int id, Vec2 px);
    void PointerMove(int id, Vec2 px);
    void PointerUp(int id, Vec2 px);
    void UpdatePause(bool wasPaused);
    void Notify(const InputEvent& e) {
        if (_internal == 0) Fed.Invoke(e);
    }

    World& _world;
    std::set<KeyCode> _keys, _pressedThisFrame, _releasedThisFrame;
    Vec2 _mouse{0, 0};
    bool _mouseDown = false;
    std::map<int, Vec2> _touches;
    std::vector<int> _touchOrder;
    Vec2 _joystick{0, 0};
    bool _joystickHeld = false;
    Vec2 _stick{0, 0};
    KeyBindings _bindings;
    KeyCode _lastKeyDown = KeyCode::None;
    bool _steeringBlocked = false;
    bool _focused = true;
    bool _minimised = false;
    EventToken _hook = 0;
    int _internal = 0;  // > 0 while the system feeds itself (pause cancels held touches)
};

}  // namespace engine
