#pragma once
// WindowOptions: how the window opens (the app fills it from --window, --fullscreen).
#include <string>

namespace engine::window {

struct WindowOptions {
    int width = 540;  // logical size in points; the drawable may be larger on high-DPI screens
    int height = 960;
    bool fullscreen = false;
    bool vsync = true;
    bool hidden = false;  // tests and benchmarks render without showing a window
    std::string title = "Junk Hauler";
};

}  // namespace engine::window
