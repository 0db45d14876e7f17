/*
 * Maps actions to keys and converts the table to and from preference text. The table is indexed by
 * the action's number, so the rows in Reset and the names in ActionName must keep the InputAction
 * order. Bind and Parse both take a key away from one action when another gets it.
 */
#include "engine/ui/KeyBindings.h"

#include "engine/base/NamedEnum.h"

#include <sstream>

namespace engine {

// Gives the enum name helpers the value range for KeyCode; as a specialisation it has to stand
// before their first use with this type.
template <>
struct NamedEnumRange<KeyCode> {
    static constexpr int Min = 0;
    static constexpr int Max = 127;
};

std::string KeyName(KeyCode key) {
    if (key == KeyCode::None) return {};
    return std::string(EnumName(key));
}

// Empty and unknown names both come back as None, which is why Parse handles "-" before calling
// this.
KeyCode ParseKeyName(const std::string& name) {
    if (name.empty()) return KeyCode::None;
    return ParseEnum<KeyCode>(name).value_or(KeyCode::None);
}

void KeyBindings::Reset() {
    using K = KeyCode;
    _keys = {{
        {K::W, K::UpArrow},
        {K::S, K::DownArrow},
        {K::A, K::LeftArrow},
        {K::D, K::RightArrow},
        {K::Return, K::Space},
        {K::Escape, K::Backspace},
        {K::P, K::None},
        {K::Tab, K::None},
    }};
}

void KeyBindings::Bind(InputAction action, int slot, KeyCode key) {
    if (slot < 0 || slot >= kSlots) return;
    // Clears the key everywhere before writing, or the new slot would be wiped too. From the
    // defaults, Bind(Confirm, 1, W) leaves SteerUp with UpArrow only and Confirm with Return and
    // W.
    if (key != KeyCode::None)
        for (auto& slots : _keys)
            for (auto& k : slots)
                if (k == key) k = KeyCode::None;
    _keys[static_cast<int>(action)][slot] = key;
}

KeyCode KeyBindings::PadButton(InputAction action) {
    switch (action) {
        case InputAction::SteerUp:
            return KeyCode::PadUp;
        case InputAction::SteerDown:
            return KeyCode::PadDown;
        case InputAction::SteerLeft:
            return KeyCode::PadLeft;
        case InputAction::SteerRight:
            return KeyCode::PadRight;
        case InputAction::Confirm:
            return KeyCode::PadA;
        case InputAction::Back:
            return KeyCode::PadB;
        case InputAction::Pause:
            return KeyCode::PadStart;
        case InputAction::FocusNext:
            return KeyCode::PadRightShoulder;
    }
    return KeyCode::None;
}

bool KeyBindings::Triggers(InputAction action, KeyCode key) const {
    // Empty slots hold None, so without this check None would match them.
    if (key == KeyCode::None) return false;
    if (key == PadButton(action)) return true;
    for (KeyCode k : Keys(action))
        if (k == key) return true;
    return false;
}

// These names also label the entries of the stored text, so renaming one makes Parse skip older
// entries for it.
const char* KeyBindings::ActionName(InputAction action) {
    static constexpr const char* kNames[kInputActionCount] = {"SteerUp", "SteerDown", "SteerLeft", "SteerRight",
                                                              "Confirm", "Back",      "Pause",     "FocusNext"};
    const int i = static_cast<int>(action);
    return i >= 0 && i < kInputActionCount ? kNames[i] : "";
}

std::string KeyBindings::Serialize() const {
    std::string out;
    for (int a = 0; a < kInputActionCount; ++a) {
        if (a) out += ';';
        out += ActionName(static_cast<InputAction>(a));
        out += '=';
        for (int s = 0; s < kSlots; ++s) {
            if (s) out += ',';
            const KeyCode k = _keys[a][s];
            out += k == KeyCode::None ? "-" : KeyName(k);
        }
    }
    return out;
}

// Starts from the defaults and replaces both slots of an action only if its entry is valid:
// "Confirm=Space" gives Space and an empty slot, while an unknown or controller key leaves the
// pair as it was. The final pass covers defaults too, so "Pause=W,-" takes W from SteerUp.
void KeyBindings::Parse(const std::string& text) {
    Reset();
    std::istringstream in(text);
    std::string entry;
    while (std::getline(in, entry, ';')) {
        const auto eq = entry.find('=');
        if (eq == std::string::npos) continue;
        const std::string name = entry.substr(0, eq);
        int action = -1;
        for (int a = 0; a < kInputActionCount; ++a)
            if (name == ActionName(static_cast<InputAction>(a))) action = a;
        if (action < 0) continue;
        std::istringstream keys(entry.substr(eq + 1));
        std::string key;
        Slots slots{KeyCode::None, KeyCode::None};
        bool valid = true;
        for (int s = 0; s < kSlots && std::getline(keys, key, ','); ++s) {
            if (key == "-") continue;
            const KeyCode k = ParseKeyName(key);
            if (k == KeyCode::None || IsPadKey(k)) valid = false;
            slots[s] = k;
        }
        if (valid) _keys[action] = slots;
    }
    // A key read for two actions keeps the later one only.
    for (int a = 0; a < kInputActionCount; ++a)
        for (int s = 0; s < kSlots; ++s)
            if (KeyCode k = _keys[a][s]; k != KeyCode::None)
                for (int b = a + 1; b < kInputActionCount; ++b)
                    for (KeyCode& other : _keys[b])
                        if (other == k) _keys[a][s] = KeyCode::None;
}

}  // namespace engine
