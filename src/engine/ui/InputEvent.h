#pragma once
// InputEvent: one raw input fed to the input system, as a value, so a run's input can be logged
// and fed again in the same order (recording and replay).
#include "engine/base/Math.h"

namespace engine {

enum class KeyCode;

enum class InputEventKind : int {
    KeyDown = 0,
    KeyUp = 1,
    MouseDown = 2,
    MouseMove = 3,
    MouseUp = 4,
    MouseWheel = 5,
    TouchDown = 6,
    TouchMove = 7,
    TouchUp = 8,
    TouchCancel = 9,
    Focus = 10,     // flag: focused
    Minimise = 11,  // flag: minimised
    PadStick = 12,  // position: the controller's left stick, -1..1 each way (y up)
};
constexpr int kLastInputEventKind = static_cast<int>(InputEventKind::PadStick);

struct InputEvent {
    InputEventKind kind = InputEventKind::KeyDown;
    int key = 0;          // KeyCode value for key events
    int finger = 0;       // touch events
    Vec2 position{0, 0};  // screen pixels (origin bottom-left); wheel steps for MouseWheel; stick for PadStick
    bool flag = false;    // Focus / Minimise

    bool operator==(const InputEvent&) const = default;
};

}  // namespace engine
