#pragma once
// WindowRun: the windowed loop — SDL window, renderer, UI overlay, input and audio around the world.
#include "app/CommandLine.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Preferences;
class World;
struct DisplayOptions;
namespace window {
class WindowBackend;
class UiRenderer;
class SdlInput;
class SdlAudio;
class WindowModeKeys;
}  // namespace window
}  // namespace engine

namespace app {

class WindowRun {
public:
    // Without live input the window's events other than closing it never reach the game (a replay).
    // With preferences, the window's mode, vsync and frame cap come from them and its size and mode
    // are remembered there when the loop ends.
    WindowRun(engine::World& world, const Options& options, bool liveInput = true, engine::Preferences* prefs = nullptr);
    ~WindowRun();
    // False (with one line saying why) when no window can be opened.
    bool Open();
    // Runs frames until the window closes or `stop(frames, seconds)` says so; returns the exit code.
    // `beforeFrame(delta)` runs right before each frame and may change its delta; false ends the loop.
    int Loop(const std::function<bool(long long, double)>& stop, const std::function<bool(double&)>& beforeFrame = {});
    // A line on top of the picture for a few seconds (where a report was saved).
    void Notify(std::string text, double seconds = 8);
    // Called at the top of each loop pass, between one frame's end and the next one's start: the
    // one moment the world may be replaced (live reload of the content).
    void SetBetweenFrames(std::function<void()> hook) { _betweenFrames = std::move(hook); }
    // Live reload: the window lets go of the world it draws (before that world is destroyed), then
    // takes the new one; the window, its GL context and the player's window settings stay.
    void DetachWorld();
    void AttachWorld(engine::World& world);
    // The GL renderer's name, for reports.
    std::string GlRenderer() const;
    // Asked after each frame is drawn: a path to save that frame to, or empty (--playtest).
    void SetShotSource(std::function<std::string()> source) { _shotSource = std::move(source); }

private:
    class NoticeOverlay;
    void ApplyDisplayOptions();
    void RememberWindow();

    void AttachParts();

    engine::World* _world;
    engine::Preferences* _prefs;
    const Options& _options;
    bool _liveInput;
    std::function<std::string()> _shotSource;
    std::function<void()> _betweenFrames;
    std::unique_ptr<engine::window::WindowBackend> _backend;
    std::unique_ptr<engine::window::UiRenderer> _ui;
    std::unique_ptr<engine::window::SdlInput> _input;
    std::unique_ptr<engine::window::SdlAudio> _audio;
    std::unique_ptr<NoticeOverlay> _notice;
    std::unique_ptr<engine::window::WindowModeKeys> _modeKeys;
    bool _appliedVsync = true;
    std::unique_ptr<engine::DisplayOptions> _keptDisplay;  // the display settings over a reload
};

}  // namespace app
