#pragma once
// ValueRanges: the sane range of each family of stored numbers. A record whose hash holds can
// still be forged (the hash is of key and value only), so a number outside its range — or a
// fraction that is no finite number — is read as damaged, exactly like a broken hash. A rule may
// also say what a damaged value reads as, where the kind's default would be the wrong way to fail
// (a flag that must never pay out twice).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct ValueRange {
    std::string Key;  // the key, or the start of every key of the family when Prefix
    bool Prefix = false;
    long double Min = 0;  // inclusive bounds; long double holds every 64-bit whole number exactly
    long double Max = 0;
    std::optional<std::int64_t> Damaged;  // what a damaged value reads as (else the kind's default)
};

class ValueRanges {
public:
    void Add(ValueRange range);
    // The exact rule for the key, else the longest prefix rule; nullptr when none.
    const ValueRange* Find(std::string_view key) const;
    // Why the value is out of its range ("outside 0..1e+15", "not a finite number"), or empty.
    std::string Violation(std::string_view key, long double value, bool finite) const;

private:
    std::vector<ValueRange> _ranges;
};

}  // namespace game
