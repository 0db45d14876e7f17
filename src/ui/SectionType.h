#pragma once
// SectionType: the sections of the premium shop's page, top to bottom.
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

enum class SectionType : std::int32_t { GOLD = 0, SUB = 1, KEYS = 2, BUFFS = 3, COINS = 4, SKINS = 5 };

inline std::string_view ToString(SectionType s) {
    switch (s) {
        case SectionType::GOLD:
            return "GOLD";
        case SectionType::SUB:
            return "SUB";
        case SectionType::KEYS:
            return "KEYS";
        case SectionType::BUFFS:
            return "BUFFS";
        case SectionType::COINS:
            return "COINS";
        case SectionType::SKINS:
            return "SKINS";
    }
    return "";
}

inline std::optional<SectionType> ParseSectionType(std::string_view name) {
    for (int i = 0; i <= 5; ++i)
        if (ToString(static_cast<SectionType>(i)) == name) return static_cast<SectionType>(i);
    return std::nullopt;
}

}  // namespace game
