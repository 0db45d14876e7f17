#pragma once
// VirtualDisplay: an Xvfb server on a free display number for window tests and benchmarks
// (Mesa renders in software there); stopped when this object goes.
#include <string>

namespace engine::window {

class VirtualDisplay {
public:
    VirtualDisplay() = default;
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

    // Starts Xvfb and points DISPLAY at it (software GL forced); false with `error` when it cannot.
    bool Start(std::string& error, int width = 1280, int height = 1280);
    void Stop();
    const std::string& Display() const { return _display; }

private:
    int _pid = -1;
    std::string _display;
    std::string _previousDisplay;
    bool _hadDisplay = false;
};

}  // namespace engine::window
