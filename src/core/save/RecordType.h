#pragma once
// RecordType: the closed set of record kinds the store keeps, in registration order.
#include <array>
#include <string_view>
#include "engine/base/NamedEnum.h"

namespace game {

enum class RecordType {
    PrefLong = 0,
    HashedLong = 1,
    HashedString = 2,
    HashedDouble = 3,
    HashedFloat = 4,
};

inline constexpr auto AllRecordTypes = engine::EnumMembers<RecordType>();

// The type's name, which is also its table's name.
constexpr std::string_view RecordTypeName(RecordType type) { return engine::EnumName(type); }

}  // namespace game
