#include "world/LocationType.h"

#include <array>
#include <utility>

namespace game {

namespace {
constexpr std::array<std::pair<LocationType, std::string_view>, 10> Names{{
    {LocationType::NONE, "NONE"},
    {LocationType::CANYON, "CANYON"},
    {LocationType::POLYGON, "POLYGON"},
    {LocationType::BEACH, "BEACH"},
    {LocationType::VOLCANO, "VOLCANO"},
    {LocationType::GLACIER, "GLACIER"},
    {LocationType::CITY, "CITY"},
    {LocationType::JUNGLE, "JUNGLE"},
    {LocationType::FOREST, "FOREST"},
    {LocationType::PORT, "PORT"},
}};
}  // namespace

std::string_view ToString(LocationType type) {
    for (auto& [t, n] : Names)
        if (t == type) return n;
    return {};
}

std::optional<LocationType> ParseLocationType(std::string_view name) {
    for (auto& [t, n] : Names)
        if (n == name) return t;
    return std::nullopt;
}

}  // namespace game
