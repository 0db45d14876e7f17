#pragma once
// CameraState: where a (virtual) camera is and what it sees; the rig blends these.
#include "engine/base/Math.h"

namespace engine {

struct CameraState {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    float fieldOfView = 60.0f;

    // Eased-free interpolation: position and field of view linearly, rotation spherically.
    static CameraState Blend(const CameraState& a, const CameraState& b, float t) {
        return {a.position + (b.position - a.position) * t, Slerp(a.rotation, b.rotation, t),
                LerpUnclamped(a.fieldOfView, b.fieldOfView, t)};
    }
};

}  // namespace engine
