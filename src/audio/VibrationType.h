#pragma once
// VibrationType: the pulse kinds the game asks for, passed to the haptics platform unchanged.
#include <cstdint>

namespace game {

enum class VibrationType : std::int32_t {
    SELECTION = 0,
    SUCCESS = 1,
    WARNING = 2,
    FAILURE = 3,
    LIGHT = 4,
    MEDIUM = 5,
    HEAVY = 6,
    RIGID = 7,
    SOFT = 8,
    LONG = 9
};

}  // namespace game
