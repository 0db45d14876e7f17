#pragma once
// GameResourcesType: the player's currencies and price kinds; names are part of saved keys.
#include <string_view>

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

inline std::string_view ToString(GameResourcesType t) {
    switch (t) {
        case GameResourcesType::NONE: return "NONE";
        case GameResourcesType::MONEY: return "MONEY";
        case GameResourcesType::GOLD: return "GOLD";
        case GameResourcesType::REAL_MONEY: return "REAL_MONEY";
        case GameResourcesType::ADS_KEY: return "ADS_KEY";
        case GameResourcesType::AD: return "AD";
        case GameResourcesType::EXP: return "EXP";
    }
    return "";
}

}  // namespace game
