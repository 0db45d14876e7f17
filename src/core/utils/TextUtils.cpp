/*
 * Turns a number into short display text. Values below 1000, negative ones included, become whole
 * numbers; larger ones are scaled by a power of 1000 and given a suffix.
 */
#include "core/utils/TextUtils.h"

#include "core/utils/MathA.h"

#include <cmath>
#include <cstdio>

namespace game {

std::string TextUtils::DoubleToShortString(double target, int midpointRounding) {
    if (!std::isfinite(target)) return "0";
    if (target < 1000) {
        std::int64_t r = midpointRounding == 1 ? static_cast<std::int64_t>(std::round(target)) : MathA::Round(target);
        return std::to_string(r);
    }
    // The small addend keeps log10 from landing just under a whole exponent. For 1500, e is 3, g
    // is 1 and v is 1.5, giving "1.5K".
    int e = static_cast<int>(std::floor(std::log10(target) + static_cast<double>(5e-9f)));
    int g = e / 3;
    if (g < 1) g = 1;
    if (g > 14) g = 14;
    double v = target / std::pow(10.0, 3.0 * g);
    // "0.#": one decimal at most, halves away from zero, a trailing zero dropped.
    double tenths = std::floor(v * 10.0 + 0.5);
    char buf[64];
    if (std::fmod(tenths, 10.0) == 0)
        std::snprintf(buf, sizeof buf, "%.0f", tenths / 10.0);
    else
        std::snprintf(buf, sizeof buf, "%.1f", tenths / 10.0);
    return std::string(buf) + NUMBER_LETTERS[g - 1];
}

std::string TextUtils::ToShortString(double value, int midpointRounding) { return DoubleToShortString(value, midpointRounding); }

}  // namespace game
