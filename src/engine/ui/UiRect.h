#pragma once
// UiRect: an axis-aligned rectangle in canvas units (origin bottom-left, y up) and the 2-D affine
// matrices the canvas uses to place scaled and rotated widgets.
#include "engine/base/Math.h"

#include <glm/mat3x3.hpp>

namespace engine {

struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    bool operator==(const UiRect&) const = default;
    static UiRect FromMinMax(Vec2 mn, Vec2 mx) { return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y}; }
};

// Column-major 3x3 affine: p' = M * (x, y, 1).
using UiMatrix = glm::mat3;

inline Vec2 UiApply(const UiMatrix& m, Vec2 p) {
    glm::vec3 r = m * glm::vec3(p.x, p.y, 1.0f);
    return {r.x, r.y};
}

// Scale and rotate (degrees, counter-clockwise) about `pivot`.
UiMatrix UiPivotTransform(Vec2 pivot, Vec2 scale, float rotationDegrees);

}  // namespace engine
