#pragma once
// Random: the seedable source of randomness of a world (deterministic for a given seed).
#include "engine/base/Math.h"

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 12345) : _gen(seed) {}
    void Seed(std::uint64_t seed) { _gen.seed(seed); }
    // Integer in [minInclusive, maxExclusive); returns min when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    float Value();
    Vec3 OnUnitSphere();
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    std::mt19937_64& Generator() { return _gen; }

private:
    std::mt19937_64 _gen;
};

}  // namespace engine
