#pragma once
// SpawnerType: identifies a spawner; member names are part of save keys, so names and values
// are fixed. Members for the volcano, glacier, city and jungle come after the first five places' ones.
#include <optional>
#include <string_view>

namespace game {

enum class SpawnerType {
    NONE = 0,
    POLYGON_1 = 1,
    POLYGON_2 = 2,
    POLYGON_3 = 3,
    POLYGON_4 = 4,
    CANYON_2 = 6,
    CANYON_1 = 7,
    BEACH_1 = 10,
    BEACH_2 = 11,
    BEACH_3 = 12,
    BEACH_4 = 13,
    BEACH_5 = 14,
    FOREST_1 = 20,
    FOREST_2 = 21,
    FOREST_3 = 22,
    FOREST_4 = 23,
    PORT_1 = 30,
    PORT_2 = 31,
    PORT_3 = 32,
    PORT_4 = 33,
    SCI_FI_FOODCOURT_1 = 100,
    SCI_FI_FACTORY_1 = 110,
    SCI_FI_FACTORY_2 = 111,
    SCI_FI_ARENA_1 = 120,
    VOLCANO_1 = 200,
    VOLCANO_2 = 201,
    VOLCANO_3 = 202,
    GLACIER_1 = 210,
    GLACIER_2 = 211,
    GLACIER_3 = 212,
    CITY_1 = 220,
    CITY_2 = 221,
    CITY_3 = 222,
    JUNGLE_1 = 230,
    JUNGLE_2 = 231,
    JUNGLE_3 = 232,
};

// The member's name ("BEACH_2"); empty for a value that is no member.
std::string_view ToString(SpawnerType type);
std::optional<SpawnerType> ParseSpawnerType(std::string_view name);

}  // namespace game
