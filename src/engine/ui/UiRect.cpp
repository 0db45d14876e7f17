/*
 * Builds the affine matrix that scales, then rotates, a widget while its pivot stays in place.
 */
#include "engine/ui/UiRect.h"

#include <cmath>

namespace engine {

UiMatrix UiPivotTransform(Vec2 pivot, Vec2 scale, float rotationDegrees) {
    const float rad = glm::radians(rotationDegrees);
    const float c = std::cos(rad), s = std::sin(rad);
    // T(pivot) * R * S * T(-pivot), written out.
    UiMatrix m(1.0f);
    m[0][0] = c * scale.x;
    m[0][1] = s * scale.x;
    m[1][0] = -s * scale.y;
    m[1][1] = c * scale.y;
    // The translation cancels the pivot's shift: pivot x 10 at scale 2 without rotation gives 10 -
    // 20 = -10, so 10 maps to 10.
    m[2][0] = pivot.x - (m[0][0] * pivot.x + m[1][0] * pivot.y);
    m[2][1] = pivot.y - (m[0][1] * pivot.x + m[1][1] * pivot.y);
    return m;
}

}  // namespace engine
