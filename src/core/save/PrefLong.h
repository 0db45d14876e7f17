#pragma once
// PrefLong: an untagged 64-bit record — no hash, never checked.
#include "core/save/RecordType.h"

#include <cstdint>
#include <string>
#include <utility>

namespace game {

class PrefLong final {
public:
    static constexpr RecordType Type = RecordType::PrefLong;

    std::string PrefName;  // the key; the table's primary key
    std::int64_t Value = 0;

    PrefLong() = default;
    explicit PrefLong(std::string prefName, std::int64_t value = 0) : PrefName(std::move(prefName)), Value(value) {}
};

}  // namespace game
