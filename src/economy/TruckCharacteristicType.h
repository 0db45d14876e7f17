#pragma once
// TruckCharacteristicType: the truck's upgradable characteristics; names are part of saved keys.
#include <array>
#include <optional>
#include <string_view>

namespace game {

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

inline std::string_view ToString(TruckCharacteristicType t) {
    switch (t) {
        case TruckCharacteristicType::NONE: return "NONE";
        case TruckCharacteristicType::COLLECTING_PER_SECOND: return "COLLECTING_PER_SECOND";
        case TruckCharacteristicType::COLLECTING_RADIUS_MULTIPLIER: return "COLLECTING_RADIUS_MULTIPLIER";
        case TruckCharacteristicType::COUNT_OF_PARALLEL_COLLECTING: return "COUNT_OF_PARALLEL_COLLECTING";
        case TruckCharacteristicType::HEALTH: return "HEALTH";
        case TruckCharacteristicType::MAX_SPEED: return "MAX_SPEED";
        case TruckCharacteristicType::STORAGE_VOLUME: return "STORAGE_VOLUME";
        case TruckCharacteristicType::DAMAGE_RESISTANCE: return "DAMAGE_RESISTANCE";
        case TruckCharacteristicType::COLLECTING_TIME: return "COLLECTING_TIME";
    }
    return "";
}

inline std::optional<TruckCharacteristicType> ParseTruckCharacteristicType(std::string_view name) {
    for (auto t : AllTruckCharacteristicTypes)
        if (ToString(t) == name) return t;
    return std::nullopt;
}

}  // namespace game
