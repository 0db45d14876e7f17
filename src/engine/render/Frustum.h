#pragma once
// Frustum: the six planes of a camera's view volume, for culling bounds.
#include "engine/render/Mesh.h"

#include <array>

namespace engine {

struct Frustum {
    // Each plane as (normal, d) with normal·p + d >= 0 inside.
    std::array<Vec4, 6> planes{};

    // From a projection × view matrix (clip space with z in [-1, 1]).
    static Frustum FromMatrix(const Mat4& viewProjection);
    // True when the box is at least partly inside (conservative: may keep a box just outside a corner).
    bool Intersects(const Bounds& box) const;
    bool Contains(const Vec3& point) const;
};

}  // namespace engine
