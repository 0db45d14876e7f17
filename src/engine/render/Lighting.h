#pragma once
// Lighting: the scene's one directional light, soft ambient, distance fog and shadow settings.
#include "engine/base/Math.h"

namespace engine {

struct Lighting {
    // Direction the light travels (towards the ground); normalised by the renderer.
    Vec3 direction{-0.35f, -1.0f, 0.45f};
    Color color{1.0f, 0.96f, 0.88f, 1.0f};
    float intensity = 1.0f;
    // Hemispheric ambient: surfaces facing up get `ambientSky`, facing down `ambientGround`.
    Color ambientSky{0.55f, 0.62f, 0.72f, 1.0f};
    Color ambientGround{0.38f, 0.34f, 0.30f, 1.0f};

    bool fog = true;
    Color fogColor{0.62f, 0.78f, 0.92f, 1.0f};
    float fogStart = 80.0f;  // world units from the camera
    float fogEnd = 300.0f;

    // Sky behind the world: a gradient from `skyHorizon` (where fog meets the sky) up to `skyTop`;
    // off, the camera's background colour shows.
    bool sky = false;
    Color skyTop{0.30f, 0.56f, 0.90f, 1.0f};
    Color skyHorizon{0.78f, 0.88f, 0.96f, 1.0f};

    bool shadows = true;
    float shadowStrength = 0.55f;  // 0 = no darkening, 1 = black
    float shadowDistance = 60.0f;  // half-size of the area around the view centre that casts shadows
};

}  // namespace engine
