#pragma once
// TruckSkinType: the paint jobs a truck model can wear (saved as a number, so values are fixed).
#include <cstdint>
#include <string_view>
#include "engine/base/NamedEnum.h"

namespace game {

enum class TruckSkinType : std::int32_t { DEFAULT = 0, BLACK_WHITE = 1, FIRE = 2, PINK = 3 };

inline std::string_view TruckSkinTypeName(TruckSkinType type) {
    std::string_view name = engine::EnumName(type);
    return name.empty() ? "UNKNOWN" : name;
}

}  // namespace game
