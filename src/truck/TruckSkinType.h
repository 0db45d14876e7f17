#pragma once
// TruckSkinType: the paint jobs a truck model can wear (saved as a number, so values are fixed).
#include <cstdint>
#include <string_view>

namespace game {

enum class TruckSkinType : std::int32_t { DEFAULT = 0, BLACK_WHITE = 1, FIRE = 2, PINK = 3 };

inline std::string_view TruckSkinTypeName(TruckSkinType type) {
    switch (type) {
        case TruckSkinType::DEFAULT:
            return "DEFAULT";
        case TruckSkinType::BLACK_WHITE:
            return "BLACK_WHITE";
        case TruckSkinType::FIRE:
            return "FIRE";
        case TruckSkinType::PINK:
            return "PINK";
    }
    return "UNKNOWN";
}

}  // namespace game
