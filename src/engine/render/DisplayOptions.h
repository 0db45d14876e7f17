#pragma once
// DisplayOptions: the player's display and comfort settings as the engine's parts read them: the
// window's mode, vsync and frame cap (applied by the window loop), and reduced motion (camera
// shake, flashes and particles hold back). A world system; headless runs have it too, unused.
#include "engine/scene/World.h"

namespace engine {

struct DisplayOptions {
    // Preference keys (the window's size is remembered only while it is not full screen).
    static constexpr const char* FullscreenKey = "Display.Fullscreen";
    static constexpr const char* VsyncKey = "Display.Vsync";
    static constexpr const char* FrameCapKey = "Display.FrameCap";
    static constexpr const char* WindowWidthKey = "Display.WindowWidth";
    static constexpr const char* WindowHeightKey = "Display.WindowHeight";
    static constexpr const char* ReducedMotionKey = "Access.ReducedMotion";

    bool fullscreen = false;
    bool vsync = true;
    // Frames per second the window loop keeps to; 0 leaves the pace to vsync or the game.
    int frameCap = 0;
    bool reducedMotion = false;
    // Losing the window's focus pauses the game; off while the autoplay drives.
    bool pauseOnFocusLoss = true;

    static DisplayOptions& Of(World& world) {
        if (DisplayOptions* d = world.GetSystem<DisplayOptions>()) return *d;
        return world.OwnSystem(std::make_unique<DisplayOptions>());
    }
};

// Reduced motion, false for a world without the options.
inline bool ReducedMotion(const World& world) {
    const DisplayOptions* d = world.GetSystem<DisplayOptions>();
    return d && d->reducedMotion;
}

}  // namespace engine
