#pragma once
// LocationType: the areas of the world; member names reach the save ("Location.CANYON.Variable.").
#include <optional>
#include <string_view>

namespace game {

enum class LocationType {
    NONE = 0,
    CANYON = 1,
    POLYGON = 2,  // home: the exchanger and the quest builder stand here
    BEACH = 3,
    VOLCANO = 4,
    GLACIER = 5,
    CITY = 6,
    JUNGLE = 7,
    FOREST = 8,
    PORT = 9,
};

// The member's name ("CANYON"); empty for a value that is no member.
std::string_view ToString(LocationType type);
std::optional<LocationType> ParseLocationType(std::string_view name);

}  // namespace game
