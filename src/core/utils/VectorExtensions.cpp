/*
 * Small vector geometry.
 */
#include "core/utils/VectorExtensions.h"

namespace game {

engine::Vec3 VectorExtensions::InvertByPlane(const engine::Vec3& target, const engine::Plane& plane) {
    float d = glm::length(target - plane.ClosestPointOnPlane(target));
    return target + 2.0f * d * plane.normal;
}

engine::Vec2 VectorExtensions::FitIntoRect(engine::Vec2 size, engine::Vec2 rectSize) {
    if (size.x > rectSize.x) size *= rectSize.x / size.x;
    // Tests the height already scaled by the width step: 200x100 into 100x40 becomes 100x50, then
    // 80x40.
    if (size.y > rectSize.y) size *= rectSize.y / size.y;
    return size;
}

}  // namespace game
