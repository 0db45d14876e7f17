#pragma once
// WindowRun: the windowed loop — SDL window, renderer, UI overlay, input and audio around the world.
#include "app/CommandLine.h"

#include <functional>
#include <memory>
#include <string>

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
    // Without live input the window's events other than closing it never reach the game (a replay).
    WindowRun(engine::World& world, const Options& options, bool liveInput = true);
    ~WindowRun();
    // False (with one line saying why) when no window can be opened.
    bool Open();
    // Runs frames until the window closes or `stop(frames, seconds)` says so; returns the exit code.
    // `beforeFrame(delta)` runs right before each frame and may change its delta; false ends the loop.
    int Loop(const std::function<bool(long long, double)>& stop, const std::function<bool(double&)>& beforeFrame = {});
    // A line on top of the picture for a few seconds (where a report was saved).
    void Notify(std::string text);
    // The GL renderer's name, for reports.
    std::string GlRenderer() const;
    // Asked after each frame is drawn: a path to save that frame to, or empty (--playtest).
    void SetShotSource(std::function<std::string()> source) { _shotSource = std::move(source); }

private:
    class NoticeOverlay;
    engine::World& _world;
    const Options& _options;
    bool _liveInput;
    std::function<std::string()> _shotSource;
    std::unique_ptr<engine::window::WindowBackend> _backend;
    std::unique_ptr<engine::window::UiRenderer> _ui;
    std::unique_ptr<engine::window::SdlInput> _input;
    std::unique_ptr<engine::window::SdlAudio> _audio;
    std::unique_ptr<NoticeOverlay> _notice;
};

}  // namespace app
