#pragma once
// IUiProjector: maps world points to screen pixels for world-space canvases and followers
// (the renderer's main camera implements it; tests use a simple one).
#include "engine/base/Math.h"

namespace engine {

class IUiProjector {
public:
    virtual ~IUiProjector() = default;
    // Screen pixels with the origin bottom-left; false when the point is behind the camera.
    virtual bool WorldToScreen(const Vec3& world, Vec2& screenPx) const = 0;
};

}  // namespace engine
