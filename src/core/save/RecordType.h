#pragma once
// RecordType: the closed set of record kinds the store keeps, in registration order.
#include <array>
#include <string_view>

namespace game {

enum class RecordType {
    PrefLong = 0,
    HashedLong = 1,
    HashedString = 2,
    HashedDouble = 3,
    HashedFloat = 4,
};

inline constexpr std::array<RecordType, 5> AllRecordTypes{RecordType::PrefLong, RecordType::HashedLong,
                                                         RecordType::HashedString, RecordType::HashedDouble,
                                                         RecordType::HashedFloat};

// The type's name, which is also its table's name.
constexpr std::string_view RecordTypeName(RecordType type) {
    switch (type) {
        case RecordType::PrefLong: return "PrefLong";
        case RecordType::HashedLong: return "HashedLong";
        case RecordType::HashedString: return "HashedString";
        case RecordType::HashedDouble: return "HashedDouble";
        case RecordType::HashedFloat: return "HashedFloat";
    }
    return "";
}

}  // namespace game
