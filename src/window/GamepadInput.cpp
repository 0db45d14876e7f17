/*
 * Turns SDL controller events into key presses and stick positions for the input system. OnEvent
 * keeps the map of open controllers up to date, translates buttons through MapButton and stick
 * motion through AxisValue, and forwards a stick position only when it differs from the last one.
 * Held keys and the stick position are shared by all controllers rather than kept for each, so a
 * disconnect lets go of everything through Release.
 */
#include "window/GamepadInput.h"

#include "engine/base/Log.h"
#include "engine/ui/InputSystem.h"

#include <SDL.h>

#include <cmath>

namespace engine::window {

GamepadInput::GamepadInput() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning("[Input] Game controllers are not available ({}); keyboard and mouse only", SDL_GetError());
        return;
    }
    _subsystem = true;
    // Controllers already plugged in arrive as added events on the next poll.
}

GamepadInput::~GamepadInput() {
    // Controllers are closed while the subsystem still runs. The quit is skipped when the
    // constructor's start failed, since it would have no matching init.
    for (auto& [id, pad] : _pads) SDL_GameControllerClose(pad);
    _pads.clear();
    if (_subsystem) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

KeyCode GamepadInput::MapButton(int b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A:
            return KeyCode::PadA;
        case SDL_CONTROLLER_BUTTON_B:
            return KeyCode::PadB;
        case SDL_CONTROLLER_BUTTON_X:
            return KeyCode::PadX;
        case SDL_CONTROLLER_BUTTON_Y:
            return KeyCode::PadY;
        case SDL_CONTROLLER_BUTTON_BACK:
            return KeyCode::PadBack;
        case SDL_CONTROLLER_BUTTON_START:
            return KeyCode::PadStart;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return KeyCode::PadLeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return KeyCode::PadRightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return KeyCode::PadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return KeyCode::PadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return KeyCode::PadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return KeyCode::PadRight;
        default:
            return KeyCode::None;
    }
}

float GamepadInput::AxisValue(std::int16_t raw) {
    // The negative side has one more step than the positive, so each is divided by its own limit
    // and both ends reach exactly -1 and 1. Raw 16384 gives 0.50002, which rounds to 32/64 = 0.5;
    // raw values from -255 to 255 round to 0.
    const float v = raw < 0 ? raw / 32768.0f : raw / 32767.0f;
    return std::round(v * 64.0f) / 64.0f;
}

void GamepadInput::Release(InputSystem& input) {
    // Loops over a copy, so a change to _held while KeyUp runs cannot break the iteration.
    for (KeyCode k : std::set<KeyCode>(_held)) input.KeyUp(k);
    _held.clear();
    // A stick already at rest sends no extra input.
    if (_stick != Vec2(0, 0)) {
        _stick = {0, 0};
        input.PadStick(_stick);
    }
}

bool GamepadInput::OnEvent(const SDL_Event& e, InputSystem& input) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            if (!_subsystem) return true;
            SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which);
            if (!pad) {
                Log::Warning("[Input] A game controller was plugged in but cannot be opened ({})", SDL_GetError());
                return true;
            }
            // An added event carries a device index, while the removed event carries the instance
            // id. The map is keyed by instance id so that removal can find the controller.
            const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
            if (_pads.count(id)) {
                SDL_GameControllerClose(pad);  // the same device announced twice
                return true;
            }
            _pads[id] = pad;
            const char* name = SDL_GameControllerName(pad);
            Log::Info("[Input] Game controller connected: {}", name ? name : "unnamed");
            input.PadConnection(true);
            return true;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it = _pads.find(e.cdevice.which);
            if (it == _pads.end()) return true;
            SDL_GameControllerClose(it->second);
            _pads.erase(it);
            Log::Info("[Input] Game controller disconnected");
            // Whatever it held is let go, so the truck does not drive on by itself.
            Release(input);
            input.PadConnection(false);
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const KeyCode k = MapButton(e.cbutton.button);
            if (k == KeyCode::None) return true;
            // Fed even when we think it is held: a pause lets go of every key on the input side.
            if (e.type == SDL_CONTROLLERBUTTONDOWN) {
                _held.insert(k);
                input.KeyDown(k);
            } else if (_held.erase(k)) {
                // Sent only for a key still in _held, so a button let go after Release does not
                // raise a second key up.
                input.KeyUp(k);
            }
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            // Each event carries one axis, so the other keeps its last value from _stick.
            Vec2 stick = _stick;
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                stick.x = AxisValue(e.caxis.value);
            else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                stick.y = -AxisValue(e.caxis.value);  // SDL's y grows downwards
            else
                return true;
            if (stick != _stick) {
                _stick = stick;
                input.PadStick(stick);
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace engine::window
