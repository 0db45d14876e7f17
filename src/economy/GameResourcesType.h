#pragma once
// GameResourcesType: the player's currencies and price kinds; names are part of saved keys.
#include <string_view>
#include "engine/base/NamedEnum.h"

namespace game {

enum class GameResourcesType {
    NONE = 0,
    MONEY = 1,
    GOLD = 2,
    REAL_MONEY = 3,
    ADS_KEY = 4,
    AD = 5,
    EXP = 6,
};

inline std::string_view ToString(GameResourcesType t) { return engine::EnumName(t); }

}  // namespace game
