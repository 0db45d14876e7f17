/*
 * Gives the hashed record its whole-number kind, default and default test; RecordHolds accepts a
 * readable record holding 0 without comparing its hash.
 */
#pragma once
// HashedLong: a tamper-evident record holding a 64-bit signed integer.
#include <cstdint>
#include <string>
#include "core/save/HashedData.h"
#include "core/save/RecordType.h"

namespace game {

class HashedLong final : public HashedData<std::int64_t> {
public:
    static constexpr RecordType Type = RecordType::HashedLong;

    HashedLong() = default;
    explicit HashedLong(std::string prefName) : HashedData(std::move(prefName), GetDefaultValue(), {}) {}
    HashedLong(std::string prefName, std::int64_t value, std::string hash)
        : HashedData(std::move(prefName), std::move(value), std::move(hash)) {}

    // Static, so the constructor can pass it to the base before the object exists; GetDefault
    // forwards here to keep both the same.
    static std::int64_t GetDefaultValue() { return 0; }
    std::int64_t GetDefault() const override { return GetDefaultValue(); }
    bool IsDefault() const override { return Value == 0; }
};

}  // namespace game
