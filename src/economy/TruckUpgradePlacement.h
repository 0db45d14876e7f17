#pragma once
// TruckUpgradePlacement: where an upgrade was bought (for analytics).
#include <string_view>

namespace game {

enum class TruckUpgradePlacement {
    NONE = 0,
    TRUCK_UPGRADE_DIALOG = 1,
    HUD_SUGGESTION_BUTTON = 2,
    DEBUG = 3,
};

inline std::string_view ToString(TruckUpgradePlacement p) {
    switch (p) {
        case TruckUpgradePlacement::NONE: return "NONE";
        case TruckUpgradePlacement::TRUCK_UPGRADE_DIALOG: return "TRUCK_UPGRADE_DIALOG";
        case TruckUpgradePlacement::HUD_SUGGESTION_BUTTON: return "HUD_SUGGESTION_BUTTON";
        case TruckUpgradePlacement::DEBUG: return "DEBUG";
    }
    return "";
}

}  // namespace game
