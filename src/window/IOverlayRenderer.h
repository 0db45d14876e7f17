#pragma once
// IOverlayRenderer: draws on top of the 3-D scene while the frame's ImGui frame is open
// (the UI canvas paints through ImGui draw lists; developer windows are plain ImGui).
#include "engine/base/Math.h"

namespace engine::window {

class IOverlayRenderer {
public:
    virtual ~IOverlayRenderer() = default;
    // `framebufferPx` is the drawable size in pixels; ImGui's display size is in points.
    virtual void DrawOverlay(Vec2 framebufferPx) = 0;
};

}  // namespace engine::window
