#pragma once
// SectionType: the sections of the premium shop's page, top to bottom.
#include "engine/base/NamedEnum.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

enum class SectionType : std::int32_t { GOLD = 0, SUB = 1, KEYS = 2, BUFFS = 3, COINS = 4, SKINS = 5 };

inline std::string_view ToString(SectionType s) { return engine::EnumName(s); }

inline std::optional<SectionType> ParseSectionType(std::string_view name) { return engine::ParseEnum<SectionType>(name); }

}  // namespace game
