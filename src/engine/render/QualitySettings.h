#pragma once
// QualitySettings: the graphics quality the game asks the renderer for (0 = low: no shadows,
// 1 = high). Registered as a world system; headless runs ignore it.
#include "engine/render/Lighting.h"

namespace engine {

struct QualitySettings {
    int level = 1;
};

// Shadows are drawn when the scene's light asks for them and the quality (if any is set) allows them.
inline bool ShadowsEnabled(const Lighting& light, const QualitySettings* quality) {
    return light.shadows && (!quality || quality->level > 0);
}

}  // namespace engine
