/*
 * Draws numbers, directions and points from one shared generator, so for a given seed the order of
 * calls decides every result.
 */
#include "engine/base/Random.h"

namespace engine {

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the -1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(_gen);
}

float Random::Range(float a, float b) {
    if (b < a) std::swap(a, b);
    // Inclusive of both ends: draw in [0, 1] with 2^24 steps.
    std::uniform_int_distribution<std::uint32_t> d(0, 1u << 24);
    return a + (b - a) * (static_cast<float>(d(_gen)) / static_cast<float>(1u << 24));
}

float Random::Value() { return Range(0.0f, 1.0f); }

Vec3 Random::OnUnitSphere() {
    std::normal_distribution<float> n(0.0f, 1.0f);
    for (;;) {
        Vec3 v(n(_gen), n(_gen), n(_gen));
        float l = glm::length(v);
        // Normally distributed components favour no direction; a near-zero vector is redrawn
        // because it cannot be normalised.
        if (l > 1e-6f) return v / l;
    }
}

Vec2 Random::InsideUnitCircle() {
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    for (;;) {
        Vec2 v(u(_gen), u(_gen));
        // Redrawing points in the square's corners keeps the density even; about 79% of draws
        // pass.
        if (glm::dot(v, v) <= 1.0f) return v;
    }
}

Vec3 Random::InsideUnitSphere() {
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    for (;;) {
        Vec3 v(u(_gen), u(_gen), u(_gen));
        if (glm::dot(v, v) <= 1.0f) return v;
    }
}

}  // namespace engine
