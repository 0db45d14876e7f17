/*
 * Keeps one rule per pair of key text and Prefix flag in a linear list, and judges a number by the
 * rule Find picks for its key.
 */
#include "core/save/ValueRanges.h"

#include <fmt/format.h>

namespace game {

void ValueRanges::Add(ValueRange range) {
    for (auto& r : _ranges)
        if (r.Key == range.Key && r.Prefix == range.Prefix) {
            r = std::move(range);
            return;
        }
    _ranges.push_back(std::move(range));
}

const ValueRange* ValueRanges::Find(std::string_view key) const {
    const ValueRange* best = nullptr;
    for (const auto& r : _ranges) {
        if (!r.Prefix && r.Key == key) return &r;
        // Only a longer prefix replaces the best so far: with "a" and "a.b" stored in either
        // order, key "a.bc" gets "a.b".
        if (r.Prefix && key.substr(0, r.Key.size()) == r.Key && (!best || r.Key.size() > best->Key.size())) best = &r;
    }
    return best;
}

std::string ValueRanges::Violation(std::string_view key, long double value, bool finite) const {
    if (!finite) return "not a finite number";
    const ValueRange* r = Find(key);
    if (r && (value < r->Min || value > r->Max))
        return fmt::format("outside {}..{}", static_cast<double>(r->Min), static_cast<double>(r->Max));
    return {};
}

}  // namespace game
