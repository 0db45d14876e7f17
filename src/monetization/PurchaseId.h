/*
 * Fixes the number of each purchase and converts between the enumerators and their names. The
 * names come from the enumerators themselves and the name table is filled at compile time, so
 * there is no second list to keep in step when a purchase is added.
 */
#pragma once
// PurchaseId: every purchase of the game. Names are part of saved keys, analytics values and
// localisation terms, so they never change.
#include "engine/base/NamedEnum.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace game {

// The numbers have gaps, such as 12 and 26 to 100, so a value must not serve as an array index:
// BONUS_EXP is 13 but sits at index 12 of the name table.
enum class PurchaseId {
    NONE = 0,
    NO_ADS = 1,
    GOLD_1 = 2,
    GOLD_2 = 3,
    GOLD_3 = 4,
    GOLD_4 = 5,
    GOLD_5 = 6,
    GOLD_6 = 7,
    GOLD_CONTINUOUS = 8,
    ADS_KEY_1 = 9,
    ADS_KEY_2 = 10,
    ADS_KEY_3 = 11,
    BONUS_EXP = 13,
    BONUS_TRUCK_COLLECT_SPEED = 14,
    BONUS_TRASH_SELL = 15,
    SKIN_1 = 16,
    SKIN_2 = 17,
    SKIN_3 = 18,
    MONEY_1 = 19,
    MONEY_2 = 20,
    MONEY_3 = 21,
    MONEY_4 = 22,
    MONEY_5 = 23,
    MONEY_6 = 24,
    SKIN_DEFAULT = 25,
    BOOST_SHIELD = 101,
    BOOST_PARALLEL_COLLECTING = 102,
    BOOST_TRASH_SELL_BUTTON = 103,
    BOOST_GOLD = 104,
    BOOST_MONEY = 105,
    BOOST_EXP = 106,
    BOOST_X2_MONEY_INCOME = 110,
    BOOST_VACUUM_CLEANER = 111,
    BOOST_FREEZE_BOTS = 112,
    BOOST_QUICK_SELL_ONE_TIME = 113,
    BOOST_QUICK_SPAWNER_CLEANING = 114,
    LOCATION_BONUS_REWARD_DEFAULT = 200,
    LOCATION_BONUS_REWARD_X2 = 201,
};

// Every purchase with its name, by value.
inline constexpr auto PurchaseIdNames = [] {
    constexpr auto members = engine::EnumMembers<PurchaseId>();
    std::array<std::pair<PurchaseId, std::string_view>, members.size()> names{};
    for (std::size_t i = 0; i < members.size(); ++i) names[i] = {members[i], engine::EnumName(members[i])};
    return names;
}();

inline std::string_view ToString(PurchaseId id) { return engine::EnumName(id); }

// Text that names no enumerator gives an empty optional, so the caller must check before using it.
inline std::optional<PurchaseId> PurchaseIdFromName(std::string_view name) { return engine::ParseEnum<PurchaseId>(name); }

}  // namespace game
