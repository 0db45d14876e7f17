#pragma once
// ScreenSafeArea: the part of the screen not covered by notches and rounded corners, in pixels
// (origin bottom-left). A world system the window backend or a device layer sets; absent, the
// whole screen is safe.
#include "engine/base/Math.h"

namespace engine {

struct ScreenSafeArea {
    // x, y, width, height in pixels.
    Vec4 rect{0, 0, 0, 0};
};

}  // namespace engine
