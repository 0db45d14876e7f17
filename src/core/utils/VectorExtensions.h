#pragma once
// VectorExtensions: mirroring across a plane, fitting a size into a rectangle, 2-D to 3-D.
#include "engine/base/Math.h"

namespace game {

class VectorExtensions final {
public:
    // target + 2 d n, d the (non-negative) distance to the plane: the mirror image of a point behind it.
    static engine::Vec3 InvertByPlane(const engine::Vec3& target, const engine::Plane& plane);
    // Scales down (never up) to fit, keeping the aspect ratio.
    static engine::Vec2 FitIntoRect(engine::Vec2 size, engine::Vec2 rectSize);
    static engine::Vec3 To3(engine::Vec2 v, float z) { return {v.x, v.y, z}; }
};

}  // namespace game
