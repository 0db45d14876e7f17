/*
 * Converts a LocationType to its member's name and back through the engine's enum-name helpers.
 */
#include "world/LocationType.h"

#include "engine/base/NamedEnum.h"

namespace game {

std::string_view ToString(LocationType type) { return engine::EnumName(type); }

std::optional<LocationType> ParseLocationType(std::string_view name) { return engine::ParseEnum<LocationType>(name); }

}  // namespace game
