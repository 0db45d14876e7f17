/*
 * Gives each kind of trash a fixed number and converts between enumerators and their names through
 * the engine's enum helpers, for which NamedEnumRange declares the span of values. The identifiers
 * double as text: renaming one changes both what ToString returns and what ParseTrashType accepts.
 */
#pragma once
// TrashType: the kinds of trash; both the names (spawn-time keys) and the numbers (lifetime
// counters) reach the save, so neither ever changes.
#include "engine/base/NamedEnum.h"

#include <optional>
#include <string_view>

namespace game {

// Numbers in the S families are built from digits: hundreds for the place, tens for the S number,
// units for the variant, with 0 for Gold, so Forest_S3_2 is 300 + 30 + 2 = 332. The other names
// follow no such formula: POLYGON_TRASH_6 is 7 and CANYON_TRASH_1 is 6.
enum class TrashType : int {
    NONE = 0,
    Polygon_S1_1 = 111,
    Polygon_S1_Gold = 110,
    Polygon_S2_1 = 121,
    Polygon_S2_2 = 122,
    Polygon_S2_Gold = 120,
    Polygon_S3_1 = 131,
    Polygon_S3_2 = 132,
    Polygon_S3_Gold = 130,
    Polygon_S4_1 = 141,
    Polygon_S4_2 = 142,
    Polygon_S4_Gold = 140,
    Beach_S1_1 = 211,
    Beach_S1_Gold = 210,
    Beach_S2_1 = 221,
    Beach_S2_2 = 222,
    Beach_S2_Gold = 220,
    Beach_S3_1 = 231,
    Beach_S3_2 = 232,
    Beach_S3_Gold = 230,
    Beach_S4_1 = 241,
    Beach_S4_2 = 242,
    Beach_S4_Gold = 240,
    Forest_S1_1 = 311,
    Forest_S1_2 = 312,
    Forest_S1_Gold = 310,
    Forest_S2_1 = 321,
    Forest_S2_2 = 322,
    Forest_S2_Gold = 320,
    Forest_S3_1 = 331,
    Forest_S3_2 = 332,
    Forest_S3_Gold = 330,
    Forest_S4_1 = 341,
    Forest_S4_2 = 342,
    Forest_S4_Gold = 340,
    Port_S1_1 = 411,
    Port_S1_Gold = 410,
    Port_S2_1 = 421,
    Port_S2_Gold = 420,
    Port_S3_1 = 431,
    Port_S3_Gold = 430,
    Port_S4_1 = 441,
    Port_S4_Gold = 440,
    POLYGON_TRASH_1 = 1,
    POLYGON_TRASH_3 = 3,
    POLYGON_TRASH_4 = 4,
    POLYGON_TRASH_5 = 5,
    POLYGON_TRASH_6 = 7,
    CANYON_TRASH_1 = 6,
    CANYON_TRASH_2 = 2,
    BEACH_TRASH_1 = 10,
    BEACH_TRASH_2 = 11,
    BEACH_TRASH_3 = 12,
    BEACH_TRASH_4 = 13,
    BEACH_TRASH_5 = 14,
    VOLCANO_TRASH_1 = 20,
    VOLCANO_TRASH_2 = 21,
    VOLCANO_TRASH_3 = 22,
    VOLCANO_TRASH_4 = 23,
    GLACIER_TRASH_1 = 30,
    GLACIER_TRASH_2 = 31,
    GLACIER_TRASH_3 = 32,
    GLACIER_TRASH_4 = 33,
    GLACIER_TRASH_5 = 34,
    CITY_TRASH_1 = 40,
    CITY_TRASH_2 = 41,
    CITY_TRASH_3 = 42,
    CITY_TRASH_4 = 43,
    CITY_TRASH_5 = 44,
    JUNGLE_TRASH_1 = 50,
    JUNGLE_TRASH_2 = 51,
    JUNGLE_TRASH_3 = 52,
    JUNGLE_TRASH_4 = 53,
    JUNGLE_TRASH_5 = 54,
    JUNGLE_TRASH_6 = 55,
    SCI_FI_TRASH_1 = 80,
    TUTOR_FIRST_TRASH = 100,
};

}  // namespace game

template <>
struct engine::NamedEnumRange<game::TrashType> {
    static constexpr int Min = 0;
    // Equals the highest member, Port_S4_1; a kind numbered above 441 needs this raised with it.
    static constexpr int Max = 441;
};

namespace game {

// Every member, by value.
inline constexpr auto AllTrashTypes = engine::EnumMembers<TrashType>();

inline std::string_view ToString(TrashType t) { return engine::EnumName(t); }

// The text may match no member, so test the result before reading its value.
inline std::optional<TrashType> ParseTrashType(std::string_view name) { return engine::ParseEnum<TrashType>(name); }

}  // namespace game
