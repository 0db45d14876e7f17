/*
 * Ties each purchase number to its text name and converts both ways. One constant table is the
 * sole source for both directions, so a name written by ToString can be read back by
 * PurchaseIdFromName to the same value. The lookups are linear scans over 38 entries and allocate
 * nothing. Neither throws on unknown input: one answers with empty text, the other with an empty
 * optional.
 */
#pragma once
// PurchaseId: every purchase of the game. Names are part of saved keys, analytics values and
// localisation terms, so they never change.
#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace game {

// The numbers have gaps (12, 26 to 100, 107 to 109, 115 to 199), so a value can't serve as an
// array index, and an integer cast to this type may match no enumerator.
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

// The size is written by hand and must grow with the enum. One entry too many fails to compile,
// but a size too large pads the table with NONE and an empty name, and then an empty name would be
// found as NONE.
inline constexpr std::array<std::pair<PurchaseId, std::string_view>, 38> PurchaseIdNames{{
    {PurchaseId::NONE, "NONE"},
    {PurchaseId::NO_ADS, "NO_ADS"},
    {PurchaseId::GOLD_1, "GOLD_1"},
    {PurchaseId::GOLD_2, "GOLD_2"},
    {PurchaseId::GOLD_3, "GOLD_3"},
    {PurchaseId::GOLD_4, "GOLD_4"},
    {PurchaseId::GOLD_5, "GOLD_5"},
    {PurchaseId::GOLD_6, "GOLD_6"},
    {PurchaseId::GOLD_CONTINUOUS, "GOLD_CONTINUOUS"},
    {PurchaseId::ADS_KEY_1, "ADS_KEY_1"},
    {PurchaseId::ADS_KEY_2, "ADS_KEY_2"},
    {PurchaseId::ADS_KEY_3, "ADS_KEY_3"},
    {PurchaseId::BONUS_EXP, "BONUS_EXP"},
    {PurchaseId::BONUS_TRUCK_COLLECT_SPEED, "BONUS_TRUCK_COLLECT_SPEED"},
    {PurchaseId::BONUS_TRASH_SELL, "BONUS_TRASH_SELL"},
    {PurchaseId::SKIN_1, "SKIN_1"},
    {PurchaseId::SKIN_2, "SKIN_2"},
    {PurchaseId::SKIN_3, "SKIN_3"},
    {PurchaseId::MONEY_1, "MONEY_1"},
    {PurchaseId::MONEY_2, "MONEY_2"},
    {PurchaseId::MONEY_3, "MONEY_3"},
    {PurchaseId::MONEY_4, "MONEY_4"},
    {PurchaseId::MONEY_5, "MONEY_5"},
    {PurchaseId::MONEY_6, "MONEY_6"},
    {PurchaseId::SKIN_DEFAULT, "SKIN_DEFAULT"},
    {PurchaseId::BOOST_SHIELD, "BOOST_SHIELD"},
    {PurchaseId::BOOST_PARALLEL_COLLECTING, "BOOST_PARALLEL_COLLECTING"},
    {PurchaseId::BOOST_TRASH_SELL_BUTTON, "BOOST_TRASH_SELL_BUTTON"},
    {PurchaseId::BOOST_GOLD, "BOOST_GOLD"},
    {PurchaseId::BOOST_MONEY, "BOOST_MONEY"},
    {PurchaseId::BOOST_EXP, "BOOST_EXP"},
    {PurchaseId::BOOST_X2_MONEY_INCOME, "BOOST_X2_MONEY_INCOME"},
    {PurchaseId::BOOST_VACUUM_CLEANER, "BOOST_VACUUM_CLEANER"},
    {PurchaseId::BOOST_FREEZE_BOTS, "BOOST_FREEZE_BOTS"},
    {PurchaseId::BOOST_QUICK_SELL_ONE_TIME, "BOOST_QUICK_SELL_ONE_TIME"},
    {PurchaseId::BOOST_QUICK_SPAWNER_CLEANING, "BOOST_QUICK_SPAWNER_CLEANING"},
    {PurchaseId::LOCATION_BONUS_REWARD_DEFAULT, "LOCATION_BONUS_REWARD_DEFAULT"},
    {PurchaseId::LOCATION_BONUS_REWARD_X2, "LOCATION_BONUS_REWARD_X2"},
}};

// The view points at a string literal, so it stays valid for the whole run.
inline std::string_view ToString(PurchaseId id) {
    for (const auto& [v, n] : PurchaseIdNames)
        if (v == id) return n;
    // Reached for a number without a table entry, such as 12.
    return "";
}

// The match is exact and case-sensitive: "GOLD_1" gives GOLD_1, "gold_1" gives nullopt. "NONE"
// counts as found, so callers must tell NONE from nullopt.
inline std::optional<PurchaseId> PurchaseIdFromName(std::string_view name) {
    for (const auto& [v, n] : PurchaseIdNames)
        if (n == name) return v;
    return std::nullopt;
}

}  // namespace game
