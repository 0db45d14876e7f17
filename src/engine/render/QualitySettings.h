#pragma once
// QualitySettings: the graphics quality the game asks the renderer for (0 = low: no shadows,
// 1 = high). Registered as a world system; headless runs ignore it.
namespace engine {

struct QualitySettings {
    int level = 1;
};

}  // namespace engine
