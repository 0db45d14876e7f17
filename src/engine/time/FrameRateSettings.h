#pragma once
// FrameRateSettings: the frame rate the game asks the window loop for (-1: as fast as the display
// allows). Registered as a world system; the window backend reads it, headless runs ignore it.
namespace engine {

struct FrameRateSettings {
    int targetFrameRate = -1;
};

}  // namespace engine
