#pragma once
// RewardType: what a reward pays (tasks, bonuses, shop) and which icon flies to which counter.
#include "engine/base/NamedEnum.h"

#include <optional>
#include <string_view>

namespace game {

enum class RewardType : int { NONE = 0, MONEY = 1, GOLD = 2, EXPERIENCE = 3 };

inline std::string_view ToString(RewardType t) { return engine::EnumName(t); }

inline std::optional<RewardType> ParseRewardType(std::string_view name) { return engine::ParseEnum<RewardType>(name); }

}  // namespace game
