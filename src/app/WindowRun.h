#pragma once
// WindowRun: the windowed loop — SDL window, renderer, UI overlay, input and audio around the world.
#include "app/CommandLine.h"

#include <functional>
#include <memory>

namespace engine {
class World;
namespace window {
class WindowBackend;
class UiRenderer;
class SdlInput;
class SdlAudio;
}  // namespace window
}  // namespace engine

namespace app {

class WindowRun {
public:
    WindowRun(engine::World& world, const Options& options);
    ~WindowRun();
    // False (with one line saying why) when no window can be opened.
    bool Open();
    // Runs frames until the window closes or `stop(frames, seconds)` says so; returns the exit code.
    int Loop(const std::function<bool(long long, double)>& stop);

private:
    engine::World& _world;
    const Options& _options;
    std::unique_ptr<engine::window::WindowBackend> _backend;
    std::unique_ptr<engine::window::UiRenderer> _ui;
    std::unique_ptr<engine::window::SdlInput> _input;
    std::unique_ptr<engine::window::SdlAudio> _audio;
};

}  // namespace app
