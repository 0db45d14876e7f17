#pragma once
// GamepadInput: game controllers through SDL's game controller API: opens each controller as it
// is plugged in, closes it when it goes, and hands the left stick and the buttons to the input
// system (the stick as PadStick, the buttons and the d-pad as pad keys), so a controller steers
// and presses through the same inputs as the keyboard and is recorded with them.
#include "engine/base/Math.h"

#include <cstdint>
#include <map>
#include <set>

union SDL_Event;
struct _SDL_GameController;

namespace engine {
class InputSystem;
enum class KeyCode;
}  // namespace engine

namespace engine::window {

class GamepadInput {
public:
    // Starts SDL's controller subsystem (a machine without one logs a line and has no pads).
    GamepadInput();
    GamepadInput(const GamepadInput&) = delete;
    GamepadInput& operator=(const GamepadInput&) = delete;
    ~GamepadInput();

    // Takes the controller events among the window's; false for any other event.
    bool OnEvent(const SDL_Event& event, InputSystem& input);
    int ConnectedCount() const { return static_cast<int>(_pads.size()); }

    // The SDL button to our key (None for buttons the game does not use).
    static KeyCode MapButton(int sdlButton);
    // Axis value (-32768..32767) to -1..1, in steps of 1/64 so a resting stick's noise does not
    // become a stream of inputs.
    static float AxisValue(std::int16_t raw);

private:
    void Release(InputSystem& input);

    bool _subsystem = false;
    std::map<std::int32_t, _SDL_GameController*> _pads;  // instance id -> open controller
    std::set<KeyCode> _held;
    Vec2 _stick{0, 0};
};

}  // namespace engine::window
