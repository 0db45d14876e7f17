#pragma once
// GameTaskType: every game task. The names are localisation keys and parts of analytics ids; the
// numbers key the taken-reward counters in the save, so neither ever changes. Each task has its
// own type: two tasks of one type would share their taken rewards.
#include <array>
#include <optional>
#include <string_view>

namespace game {

// clang-format off
#define JH_TASK_TYPES(X)                                                                               \
    X(NONE, 0) X(TASK_TUTOR_TRASH_SELLING, 1) X(TASK_TUTOR_TRASH_COLLECTING, 2)                        \
    X(TASK_TUTOR_OPEN_UPGRADES, 5) X(TASK_UPGRADE_TRUCK, 6) X(TASK_GET_MONEY, 7) X(TASK_GET_LEVEL, 8)  \
    X(TASK_SELL_TRASH, 10) X(TASK_COLLECT_GOLD_TRASH, 11) X(TASK_COLLECT_CANYON_TRASH, 12)              \
    X(TASK_GET_GOLD, 13) X(TASK_REACH_LEVEL, 14) X(TASK_UPGRADE_STORAGE, 15) X(TASK_VISIT_CANYON, 16)  \
    X(TASK_VISIT_BEACH, 17) X(TASK_OPEN_POLYGON_SPAWNERS, 18) X(TASK_OPEN_CANYON_SPAWNERS, 19)         \
    X(TASK_TUTOR_COMPLETE_QUEST_1, 40) X(TASK_TUTOR_COMPLETE_QUEST_2, 41)
// clang-format on

enum class GameTaskType : int {
#define JH_TASK_ENUM(name, value) name = value,
    JH_TASK_TYPES(JH_TASK_ENUM)
#undef JH_TASK_ENUM
};

inline constexpr auto AllGameTaskTypes = std::to_array<GameTaskType>({
#define JH_TASK_LIST(name, value) GameTaskType::name,
    JH_TASK_TYPES(JH_TASK_LIST)
#undef JH_TASK_LIST
});

inline std::string_view ToString(GameTaskType t) {
    switch (t) {
#define JH_TASK_NAME(name, value) \
    case GameTaskType::name:      \
        return #name;
        JH_TASK_TYPES(JH_TASK_NAME)
#undef JH_TASK_NAME
    }
    return "";
}

inline std::optional<GameTaskType> ParseGameTaskType(std::string_view name) {
    for (auto t : AllGameTaskTypes)
        if (ToString(t) == name) return t;
    return std::nullopt;
}

}  // namespace game
