#include "trash/SpawnerType.h"

#include <array>
#include <utility>

namespace game {

namespace {
constexpr std::array<std::pair<SpawnerType, std::string_view>, 36> Names{{
    {SpawnerType::NONE, "NONE"},
    {SpawnerType::POLYGON_1, "POLYGON_1"},
    {SpawnerType::POLYGON_2, "POLYGON_2"},
    {SpawnerType::POLYGON_3, "POLYGON_3"},
    {SpawnerType::POLYGON_4, "POLYGON_4"},
    {SpawnerType::CANYON_2, "CANYON_2"},
    {SpawnerType::CANYON_1, "CANYON_1"},
    {SpawnerType::BEACH_1, "BEACH_1"},
    {SpawnerType::BEACH_2, "BEACH_2"},
    {SpawnerType::BEACH_3, "BEACH_3"},
    {SpawnerType::BEACH_4, "BEACH_4"},
    {SpawnerType::BEACH_5, "BEACH_5"},
    {SpawnerType::FOREST_1, "FOREST_1"},
    {SpawnerType::FOREST_2, "FOREST_2"},
    {SpawnerType::FOREST_3, "FOREST_3"},
    {SpawnerType::FOREST_4, "FOREST_4"},
    {SpawnerType::PORT_1, "PORT_1"},
    {SpawnerType::PORT_2, "PORT_2"},
    {SpawnerType::PORT_3, "PORT_3"},
    {SpawnerType::PORT_4, "PORT_4"},
    {SpawnerType::SCI_FI_FOODCOURT_1, "SCI_FI_FOODCOURT_1"},
    {SpawnerType::SCI_FI_FACTORY_1, "SCI_FI_FACTORY_1"},
    {SpawnerType::SCI_FI_FACTORY_2, "SCI_FI_FACTORY_2"},
    {SpawnerType::SCI_FI_ARENA_1, "SCI_FI_ARENA_1"},
    {SpawnerType::VOLCANO_1, "VOLCANO_1"},
    {SpawnerType::VOLCANO_2, "VOLCANO_2"},
    {SpawnerType::VOLCANO_3, "VOLCANO_3"},
    {SpawnerType::GLACIER_1, "GLACIER_1"},
    {SpawnerType::GLACIER_2, "GLACIER_2"},
    {SpawnerType::GLACIER_3, "GLACIER_3"},
    {SpawnerType::CITY_1, "CITY_1"},
    {SpawnerType::CITY_2, "CITY_2"},
    {SpawnerType::CITY_3, "CITY_3"},
    {SpawnerType::JUNGLE_1, "JUNGLE_1"},
    {SpawnerType::JUNGLE_2, "JUNGLE_2"},
    {SpawnerType::JUNGLE_3, "JUNGLE_3"},
}};
}  // namespace

std::string_view ToString(SpawnerType type) {
    for (auto& [t, n] : Names)
        if (t == type) return n;
    return {};
}

std::optional<SpawnerType> ParseSpawnerType(std::string_view name) {
    for (auto& [t, n] : Names)
        if (n == name) return t;
    return std::nullopt;
}

}  // namespace game
