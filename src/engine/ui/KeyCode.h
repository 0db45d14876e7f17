#pragma once
// KeyCode: the keys and game controller buttons the input system knows; the numbers are stored
// in recordings and in the key bindings of the preferences, so members keep their values.
#include <string>

namespace engine {

enum class KeyCode {
    None = 0,
    W = 1,
    A = 2,
    S = 3,
    D = 4,
    UpArrow = 5,
    DownArrow = 6,
    LeftArrow = 7,
    RightArrow = 8,
    Space = 9,
    Escape = 10,
    Return = 11,
    Backspace = 12,
    Tab = 13,
    F1 = 14,
    F2 = 15,
    F3 = 16,
    F12 = 17,
    LeftShift = 18,
    LeftControl = 19,
    // Further keys a player may bind (see KeyBindings).
    F4 = 20,
    F5 = 21,
    F6 = 22,
    F7 = 23,
    F8 = 24,
    F9 = 25,
    F10 = 26,
    F11 = 27,
    B = 28,
    C = 29,
    E = 30,
    F = 31,
    G = 32,
    H = 33,
    I = 34,
    J = 35,
    K = 36,
    L = 37,
    M = 38,
    N = 39,
    O = 40,
    P = 41,
    Q = 42,
    R = 43,
    T = 44,
    U = 45,
    V = 46,
    X = 47,
    Y = 48,
    Z = 49,
    Alpha0 = 50,
    Alpha1 = 51,
    Alpha2 = 52,
    Alpha3 = 53,
    Alpha4 = 54,
    Alpha5 = 55,
    Alpha6 = 56,
    Alpha7 = 57,
    Alpha8 = 58,
    Alpha9 = 59,
    RightShift = 60,
    RightControl = 61,
    LeftAlt = 62,
    RightAlt = 63,
    Keypad8 = 64,
    Keypad2 = 65,
    Keypad4 = 66,
    Keypad6 = 67,
    KeypadEnter = 68,
    // Game controller buttons arrive as keys of their own, so they are held, pressed and
    // recorded like keys.
    PadA = 100,
    PadB = 101,
    PadX = 102,
    PadY = 103,
    PadBack = 104,
    PadStart = 105,
    PadLeftShoulder = 106,
    PadRightShoulder = 107,
    PadUp = 108,
    PadDown = 109,
    PadLeft = 110,
    PadRight = 111
};

// True for the game controller's buttons.
constexpr bool IsPadKey(KeyCode k) { return static_cast<int>(k) >= 100 && static_cast<int>(k) <= 111; }

// "W", "UpArrow", "PadA"...; empty for None or a value that is no member.
std::string KeyName(KeyCode key);
// KeyCode::None for a name that is no member.
KeyCode ParseKeyName(const std::string& name);

}  // namespace engine
