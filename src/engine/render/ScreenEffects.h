#pragma once
// ScreenEffects: the full-screen pass drawn over the world: a vignette whose colour and strength
// game code animates (a red flash when the truck is hit), over a faint dark rim that frames the view.
#include "engine/base/Math.h"

namespace engine {

struct ScreenEffects {
    bool enabled = true;
    // Always-on darkening of the corners (0 = none).
    float baseVignette = 0.0f;
    Color baseColor{0.02f, 0.03f, 0.08f, 1.0f};
    // The animated layer on top (0 = invisible, 1 = full strength at the rim).
    Color vignetteColor{0.85f, 0.05f, 0.05f, 1.0f};
    float vignetteIntensity = 0.0f;
    // Where the rim starts, as a fraction of the half-diagonal (0 = centre, 1 = corner).
    float vignetteStart = 0.45f;
};

}  // namespace engine
