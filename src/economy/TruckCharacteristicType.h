/*
 * Names the characteristics and converts them to and from text, with a list for code that must
 * visit each one.
 */
#pragma once
// TruckCharacteristicType: the truck's upgradable characteristics; names are part of saved keys.
#include <array>
#include <optional>
#include <string_view>
#include "engine/base/NamedEnum.h"

namespace game {

// A new member must also go into AllTruckCharacteristicTypes, whose size is fixed at 9, or loops
// over that list will miss it. The integer values serve as modifier keys.
enum class TruckCharacteristicType {
    NONE = 0,
    COLLECTING_PER_SECOND = 1,
    COLLECTING_RADIUS_MULTIPLIER = 2,
    COUNT_OF_PARALLEL_COLLECTING = 3,
    HEALTH = 4,
    MAX_SPEED = 5,
    STORAGE_VOLUME = 6,
    DAMAGE_RESISTANCE = 7,
    COLLECTING_TIME = 8,
};

// Every member in declaration order, NONE included.
inline constexpr std::array<TruckCharacteristicType, 9> AllTruckCharacteristicTypes{
    TruckCharacteristicType::NONE,
    TruckCharacteristicType::COLLECTING_PER_SECOND,
    TruckCharacteristicType::COLLECTING_RADIUS_MULTIPLIER,
    TruckCharacteristicType::COUNT_OF_PARALLEL_COLLECTING,
    TruckCharacteristicType::HEALTH,
    TruckCharacteristicType::MAX_SPEED,
    TruckCharacteristicType::STORAGE_VOLUME,
    TruckCharacteristicType::DAMAGE_RESISTANCE,
    TruckCharacteristicType::COLLECTING_TIME,
};

inline std::string_view ToString(TruckCharacteristicType t) { return engine::EnumName(t); }

// The result is optional, so callers have to handle a name that yields no characteristic.
inline std::optional<TruckCharacteristicType> ParseTruckCharacteristicType(std::string_view name) {
    return engine::ParseEnum<TruckCharacteristicType>(name);
}

}  // namespace game
