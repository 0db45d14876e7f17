#pragma once
// PreferenceExtensions: bool settings over the engine's preference store (stored as 1 or 0).
#include "engine/base/Preferences.h"

#include <string>

namespace game {

class PreferenceExtensions final {
public:
    // True when the stored integer is not 0; a missing key reads 0.
    static bool GetBool(const engine::Preferences& preferences, const std::string& prefName) {
        return preferences.GetInt(prefName, 0) != 0;
    }
    static void SetBool(engine::Preferences& preferences, const std::string& prefName, bool value) {
        preferences.SetInt(prefName, value ? 1 : 0);
    }
};

}  // namespace game
