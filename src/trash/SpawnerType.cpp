/*
 * Converts spawner types to and from their member names through the engine's enum helpers, without
 * a name table here.
 */
#include "trash/SpawnerType.h"

#include "engine/base/NamedEnum.h"

namespace game {

std::string_view ToString(SpawnerType type) { return engine::EnumName(type); }

std::optional<SpawnerType> ParseSpawnerType(std::string_view name) { return engine::ParseEnum<SpawnerType>(name); }

}  // namespace game
