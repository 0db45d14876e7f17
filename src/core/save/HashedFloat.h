/*
 * Binds the hashed record to float, with zero as the value of a missing or reset key.
 */
#pragma once
// HashedFloat: a tamper-evident record holding a 32-bit floating value.
#include "core/save/HashedData.h"
#include "core/save/RecordType.h"

#include <string>

namespace game {

class HashedFloat final : public HashedData<float> {
public:
    static constexpr RecordType Type = RecordType::HashedFloat;

    HashedFloat() = default;
    explicit HashedFloat(std::string prefName) : HashedData(std::move(prefName), GetDefaultValue(), {}) {}
    HashedFloat(std::string prefName, float value, std::string hash)
        : HashedData(std::move(prefName), std::move(value), std::move(hash)) {}

    // Static so that GetValue can answer for a key that has no record; Reset goes through the
    // virtual GetDefault.
    static float GetDefaultValue() { return 0.0f; }
    float GetDefault() const override { return GetDefaultValue(); }
    // -0.0f compares equal to 0.0f and is default too.
    bool IsDefault() const override { return Value == 0.0f; }
};

}  // namespace game
