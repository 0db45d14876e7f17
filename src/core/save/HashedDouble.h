/*
 * Gives the hashed record its floating-point kind, default and default test; RecordHolds uses that
 * test to decide whether the hash is compared.
 */
#pragma once
// HashedDouble: a tamper-evident record holding a 64-bit floating value (0 and -0 are default).
#include <cmath>
#include <limits>
#include <string>
#include "core/save/HashedData.h"
#include "core/save/RecordType.h"

namespace game {

class HashedDouble final : public HashedData<double> {
public:
    static constexpr RecordType Type = RecordType::HashedDouble;

    HashedDouble() = default;
    explicit HashedDouble(std::string prefName) : HashedData(std::move(prefName), GetDefaultValue(), {}) {}
    HashedDouble(std::string prefName, double value, std::string hash)
        : HashedData(std::move(prefName), std::move(value), std::move(hash)) {}

    static double GetDefaultValue() { return 0.0; }
    double GetDefault() const override { return GetDefaultValue(); }
    // No positive double is below denorm_min, so only 0 and -0 pass; NaN fails the comparison and
    // counts as a real value.
    bool IsDefault() const override { return std::fabs(Value) < std::numeric_limits<double>::denorm_min(); }
};

}  // namespace game
