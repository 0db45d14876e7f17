#include "core/utils/MathA.h"

#include <cmath>
#include <limits>

namespace game {

std::int64_t MathA::Round(double value) {
    if (std::isnan(value)) return 0;
    double r = std::round(value);  // halves away from zero
    if (std::fabs(value - std::trunc(value)) == 0.5) r = 2.0 * std::round(value / 2.0);
    // Saturate instead of the undefined conversion of an out-of-range double.
    if (r >= 9.2233720368547758e18) return std::numeric_limits<std::int64_t>::max();
    if (r <= -9.2233720368547758e18) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(r);
}

double MathA::Lerp(double a, double b, float t) {
    float c = t < 0 ? 0.0f : (t > 1 ? 1.0f : t);
    return a + (b - a) * c;
}

}  // namespace game
