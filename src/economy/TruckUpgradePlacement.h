#pragma once
// TruckUpgradePlacement: where an upgrade was bought (for analytics).
#include <string_view>
#include "engine/base/NamedEnum.h"

namespace game {

enum class TruckUpgradePlacement {
    NONE = 0,
    TRUCK_UPGRADE_DIALOG = 1,
    HUD_SUGGESTION_BUTTON = 2,
    DEBUG = 3,
};

inline std::string_view ToString(TruckUpgradePlacement p) { return engine::EnumName(p); }

}  // namespace game
