#pragma once
// RewardType: what a reward pays (tasks, bonuses, shop) and which icon flies to which counter.
#include <optional>
#include <string_view>

namespace game {

enum class RewardType : int { NONE = 0, MONEY = 1, GOLD = 2, EXPERIENCE = 3 };

inline std::string_view ToString(RewardType t) {
    switch (t) {
        case RewardType::NONE:
            return "NONE";
        case RewardType::MONEY:
            return "MONEY";
        case RewardType::GOLD:
            return "GOLD";
        case RewardType::EXPERIENCE:
            return "EXPERIENCE";
    }
    return "";
}

inline std::optional<RewardType> ParseRewardType(std::string_view name) {
    for (auto t : {RewardType::NONE, RewardType::MONEY, RewardType::GOLD, RewardType::EXPERIENCE})
        if (ToString(t) == name) return t;
    return std::nullopt;
}

}  // namespace game
