#pragma once
// KeyBindings: which keys and controller buttons trigger each player action. Two keyboard slots
// per action (both remappable, stored as text in the preferences) and one fixed controller
// button; the d-pad and the left stick steer besides the steering keys.
#include "engine/ui/KeyCode.h"

#include <array>
#include <string>

namespace engine {

enum class InputAction {
    SteerUp = 0,
    SteerDown = 1,
    SteerLeft = 2,
    SteerRight = 3,
    Confirm = 4,  // presses the focused button
    Back = 5,     // closes the top dialog, pauses when none is open
    Pause = 6,    // pauses and resumes
    FocusNext = 7
};
constexpr int kInputActionCount = 8;

class KeyBindings {
public:
    static constexpr int kSlots = 2;
    using Slots = std::array<KeyCode, kSlots>;

    KeyBindings() { Reset(); }
    void Reset();

    const Slots& Keys(InputAction action) const { return _keys[static_cast<int>(action)]; }
    // Binds `key` to the slot; a key holds one action at a time, so it leaves the slot it held.
    // None clears the slot.
    void Bind(InputAction action, int slot, KeyCode key);
    // The controller button that triggers the action (steering: the d-pad direction).
    static KeyCode PadButton(InputAction action);
    // Whether `key` (keyboard or controller) is bound to the action.
    bool Triggers(InputAction action, KeyCode key) const;

    // "SteerUp=W,UpArrow;SteerDown=S,DownArrow;...": every action, both slots ("-" for an empty one).
    std::string Serialize() const;
    // Reads what Serialize wrote; unknown actions or keys are ignored and leave the defaults, so
    // an edited or older preference never leaves a player without controls.
    void Parse(const std::string& text);

    static const char* ActionName(InputAction action);

    bool operator==(const KeyBindings&) const = default;

private:
    std::array<Slots, kInputActionCount> _keys{};
};

}  // namespace engine
