#pragma once
// GameTaskType: every game task. The names are localisation keys and parts of analytics ids; the
// numbers key the taken-reward counters in the save, so neither ever changes. Each task has its
// own type: two tasks of one type would share their taken rewards.
#include "engine/base/NamedEnum.h"

#include <optional>
#include <string_view>

namespace game {

enum class GameTaskType : int {
    NONE = 0,
    TASK_TUTOR_TRASH_SELLING = 1,
    TASK_TUTOR_TRASH_COLLECTING = 2,
    TASK_TUTOR_OPEN_UPGRADES = 5,
    TASK_UPGRADE_TRUCK = 6,
    TASK_GET_MONEY = 7,
    TASK_GET_LEVEL = 8,
    TASK_SELL_TRASH = 10,
    TASK_COLLECT_GOLD_TRASH = 11,
    TASK_COLLECT_CANYON_TRASH = 12,
    TASK_GET_GOLD = 13,
    TASK_REACH_LEVEL = 14,
    TASK_UPGRADE_STORAGE = 15,
    TASK_VISIT_CANYON = 16,
    TASK_VISIT_BEACH = 17,
    TASK_OPEN_POLYGON_SPAWNERS = 18,
    TASK_OPEN_CANYON_SPAWNERS = 19,
    TASK_TUTOR_COMPLETE_QUEST_1 = 40,
    TASK_TUTOR_COMPLETE_QUEST_2 = 41,
};

// Every task, by value.
inline constexpr auto AllGameTaskTypes = engine::EnumMembers<GameTaskType>();

inline std::string_view ToString(GameTaskType t) { return engine::EnumName(t); }

inline std::optional<GameTaskType> ParseGameTaskType(std::string_view name) { return engine::ParseEnum<GameTaskType>(name); }

}  // namespace game
