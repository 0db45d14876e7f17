#pragma once
// MathA: small number helpers (clamps, half-to-even rounding, clamped lerp).
#include <cstdint>

namespace game {

class MathA final {
public:
    static std::int64_t Clamp(std::int64_t value, std::int64_t min, std::int64_t max) {
        return value < min ? min : (value > max ? max : value);
    }
    static double Clamp(double value, double min, double max) { return value < min ? min : (value > max ? max : value); }
    // Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
    static std::int64_t Round(double value);
    // a + (b - a) * t with t clamped to [0, 1].
    static double Lerp(double a, double b, float t);
};

}  // namespace game
