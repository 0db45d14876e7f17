/*
 * Binds the hashed record to std::string, with the empty text as the value of a missing or reset
 * key.
 */
#pragma once
// HashedString: a tamper-evident record holding a text.
#include "core/save/HashedData.h"
#include "core/save/RecordType.h"

#include <string>

namespace game {

class HashedString final : public HashedData<std::string> {
public:
    static constexpr RecordType Type = RecordType::HashedString;

    HashedString() = default;
    explicit HashedString(std::string prefName) : HashedData(std::move(prefName), GetDefaultValue(), {}) {}
    HashedString(std::string prefName, std::string value, std::string hash)
        : HashedData(std::move(prefName), std::move(value), std::move(hash)) {}

    static std::string GetDefaultValue() { return std::string(); }
    std::string GetDefault() const override { return GetDefaultValue(); }
    // Storing an empty text therefore makes the record default again, though it stays in the map
    // and its key is still hashed.
    bool IsDefault() const override { return Value.empty(); }
};

}  // namespace game
