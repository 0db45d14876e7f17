/*
 * Extracts six clip planes from a view-projection matrix and tests boxes and points against them.
 */
#include "engine/render/Frustum.h"

namespace engine {

Frustum Frustum::FromMatrix(const Mat4& m) {
    // Rows of the matrix (glm is column-major: m[col][row]).
    auto row = [&](int r) { return Vec4(m[0][r], m[1][r], m[2][r], m[3][r]); };
    Frustum f;
    // A clip-space point is inside when -w <= x <= w, and likewise for y and z; each half of that
    // becomes one plane.
    f.planes = {row(3) + row(0), row(3) - row(0), row(3) + row(1), row(3) - row(1), row(3) + row(2), row(3) - row(2)};
    for (auto& p : f.planes) {
        float len = glm::length(Vec3(p));
        if (len > 0) p /= len;
    }
    return f;
}

bool Frustum::Intersects(const Bounds& box) const {
    Vec3 c = box.Center(), e = box.Extents();
    for (const auto& p : planes) {
        Vec3 n(p);
        // The box's reach along the normal: extents (2, 1, 1) against normal (1, 0, 0) give 2, so
        // a centre 1.5 outside is kept and one 2.5 outside is rejected.
        float r = glm::dot(e, glm::abs(n));
        if (glm::dot(n, c) + p.w < -r) return false;
    }
    return true;
}

bool Frustum::Contains(const Vec3& point) const {
    for (const auto& p : planes)
        if (glm::dot(Vec3(p), point) + p.w < 0) return false;
    return true;
}

}  // namespace engine
