/*
 * Opens a window around a world and drives it frame by frame: timing, display settings, the
 * world's own update, rendering, and a sleep that holds the frame rate. Open creates the backend,
 * and AttachParts hangs the overlays, event sinks and audio on it. The backend is handed raw
 * pointers, so each part is taken off before it is freed. DetachWorld and AttachWorld swap those
 * parts for a new world while the backend and the notice stay. Loop needs an Open that succeeded.
 */
#include "app/WindowRun.h"

#include "app/TruckVisibilityProbe.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/DisplayOptions.h"
#include "engine/render/Presentation.h"
#include "engine/scene/World.h"
#include "engine/time/FrameRateSettings.h"
#include "engine/ui/UiSystem.h"
#include "window/GlRenderer.h"
#include "window/IOverlayRenderer.h"
#include "window/SdlAudio.h"
#include "window/SdlInput.h"
#include "window/UiRenderer.h"
#include "window/WindowBackend.h"
#include "window/WindowModeKeys.h"

#include <backends/imgui_impl_opengl3.h>
#include <epoxy/gl.h>
#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <cstdio>
#include <thread>

namespace app {

// One line of text over the picture, for a few seconds, with a dark band behind it.
class WindowRun::NoticeOverlay final : public engine::window::IOverlayRenderer {
public:
    // A new text replaces the one showing and restarts the time.
    void Show(std::string text, double seconds) {
        _text = std::move(text);
        _until = std::chrono::steady_clock::now() +
                 std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
    }
    void DrawOverlay(engine::Vec2) override {
        if (_text.empty() || std::chrono::steady_clock::now() > _until) return;
        ImDrawList* list = ImGui::GetForegroundDrawList();
        const ImVec2 display = ImGui::GetIO().DisplaySize;
        // The band leaves 8 pixels at each side and the text 8 more inside it. A display 960 wide
        // gives a band of 944, a font size of 32 and text wrapped at 928; the font stays at 16 on
        // displays of 480 or narrower. The height follows the wrapped text, so a long line grows
        // the band.
        const float width = display.x - 16;
        const float fontSize = std::max(16.0f, display.x / 30);
        ImFont* font = ImGui::GetFont();
        const ImVec2 size = font->CalcTextSizeA(fontSize, FLT_MAX, width - 16, _text.c_str());
        list->AddRectFilled({8, 8}, {8 + width, 24 + size.y}, IM_COL32(20, 20, 20, 210), 6);
        list->AddText(font, fontSize, {16, 16}, IM_COL32(255, 255, 255, 255), _text.c_str(), nullptr, width - 16);
    }

private:
    std::string _text;
    std::chrono::steady_clock::time_point _until;
};

WindowRun::WindowRun(engine::World& world, const Options& options, bool liveInput, engine::Preferences* prefs)
    : _world(&world), _prefs(prefs), _options(options), _liveInput(liveInput) {}

WindowRun::~WindowRun() {
    // Audio stops before the mixer it reads; the overlay before the GL context.
    _audio.reset();
    if (_backend) {
        if (_notice) _backend->RemoveOverlay(_notice.get());
        if (_ui) _backend->RemoveOverlay(_ui.get());
        if (_input) _backend->RemoveEventSink(_input.get());
        if (_modeKeys) _backend->RemoveEventSink(_modeKeys.get());
    }
    _modeKeys.reset();
    _ui.reset();
    _notice.reset();
    _input.reset();
    _backend.reset();
}

// The option and the stored setting can each turn fullscreen on; a stored 0 does not undo the
// option. The values also go into the world's DisplayOptions, so that ApplyDisplayOptions starts
// from what the window was created with.
bool WindowRun::Open() {
    _backend = std::make_unique<engine::window::WindowBackend>();
    engine::window::WindowOptions w;
    w.width = _options.windowWidth;
    w.height = _options.windowHeight;
    w.fullscreen = _options.fullscreen;
    auto& display = engine::DisplayOptions::Of(*_world);
    if (_prefs) {
        w.fullscreen = w.fullscreen || _prefs->GetInt(engine::DisplayOptions::FullscreenKey, 0) != 0;
        w.vsync = _prefs->GetInt(engine::DisplayOptions::VsyncKey, 1) != 0;
        // A stored 5000 becomes 1000 and a negative value 0, which Loop reads as no cap from the
        // player.
        display.frameCap =
            static_cast<int>(std::clamp<std::int64_t>(_prefs->GetInt(engine::DisplayOptions::FrameCapKey, 0), 0, 1000));
    }
    display.fullscreen = w.fullscreen;
    display.vsync = w.vsync;
    _appliedVsync = w.vsync;
    if (!_backend->Create(w)) {
        _backend.reset();
        return false;
    }
    _notice = std::make_unique<NoticeOverlay>();
    AttachParts();
    return true;
}

void WindowRun::AttachParts() {
    // Before the game boots: what is built from now on knows it will be seen.
    if (!_world->GetSystem<engine::Presentation>()) _world->OwnSystem(std::make_unique<engine::Presentation>());
    _ui = std::make_unique<engine::window::UiRenderer>(*_world);
    _ui->PrepareFonts();
    _backend->AddOverlay(_ui.get());
    // The notice stays on top of the game's UI (and over a reload).
    _backend->RemoveOverlay(_notice.get());
    _backend->AddOverlay(_notice.get());
    if (_liveInput) {
        _input = std::make_unique<engine::window::SdlInput>(*_world);
        _backend->AddEventSink(_input.get());
    }
    // Attached for a replay too, unlike the game's input above.
    _modeKeys = std::make_unique<engine::window::WindowModeKeys>(*_world);
    _backend->AddEventSink(_modeKeys.get());
    engine::UiSystem::Of(*_world).SetFontMetrics(_ui.get());
    _audio = std::make_unique<engine::window::SdlAudio>(engine::AudioSystem::Of(*_world));
}

void WindowRun::DetachWorld() {
    if (!_backend) return;
    // The settings are looked up through the world that is about to go, so a copy carries them to
    // the next one.
    _keptDisplay = std::make_unique<engine::DisplayOptions>(engine::DisplayOptions::Of(*_world));
    _audio.reset();
    if (_ui) _backend->RemoveOverlay(_ui.get());
    if (_input) _backend->RemoveEventSink(_input.get());
    if (_modeKeys) _backend->RemoveEventSink(_modeKeys.get());
    _modeKeys.reset();
    _input.reset();
    _ui.reset();
    // The new UI renderer bakes its fonts again: the atlas starts empty and its texture is remade.
    ImGui::GetIO().Fonts->Clear();
}

void WindowRun::AttachWorld(engine::World& world) {
    _world = &world;
    if (!_backend) return;
    if (_keptDisplay) engine::DisplayOptions::Of(world) = *_keptDisplay;
    AttachParts();
    // Has to follow AttachParts: the new renderer has prepared its fonts by then, and the GL
    // texture still made from the old atlas is replaced before the next frame draws with it.
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    ImGui_ImplOpenGL3_CreateFontsTexture();
}

void WindowRun::Notify(std::string text, double seconds) {
    // Without an opened window the text is dropped.
    if (_notice) _notice->Show(std::move(text), seconds);
}

std::string WindowRun::GlRenderer() const {
    // glGetString needs the window's GL context to be current and may return null, which a
    // std::string must not be built from.
    const auto* name = _backend ? reinterpret_cast<const char*>(glGetString(GL_RENDERER)) : nullptr;
    return name ? name : "";
}

int WindowRun::Loop(const std::function<bool(long long, double)>& stop, const std::function<bool(double&)>& beforeFrame) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    auto start = last;
    long long frames = 0;
    std::unique_ptr<TruckVisibilityProbe> probe;
    if (_options.truckVisibility) probe = std::make_unique<TruckVisibilityProbe>(*_world);
    while (!stop(frames, std::chrono::duration<double>(Clock::now() - start).count())) {
        if (_betweenFrames) _betweenFrames();
        if (!_backend->BeginFrame()) break;
        // Fetched again each pass, since the hook above may have put another world in place and
        // references to the old one's systems would dangle.
        auto& ui = engine::UiSystem::Of(*_world);
        auto& audio = engine::AudioSystem::Of(*_world);
        auto now = Clock::now();
        // Wall time since the same point of the last pass, so it includes the sleep below and
        // whatever the hook took.
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        ui.SetScreenSize(_backend->Size());
        if (engine::Camera* cam = engine::Camera::Main(*_world)) {
            ui.SetProjector(cam);
            audio.SetListener(&cam->transform());
        }
        ApplyDisplayOptions();
        if (beforeFrame && !beforeFrame(dt)) break;
        _world->Frame(dt);
        _backend->Render(*_world);
        if (probe) probe->Sample(frames, _backend->Renderer());
        _backend->EndFrame();
        // After the frame is complete (the UI overlay included), as the final screenshot is.
        if (_shotSource)
            if (std::string shot = _shotSource(); !shot.empty()) _backend->Screenshot(shot);
        ++frames;
        // Vsync paces the frame; where it is off, keep to the player's frame cap, else the game's
        // target frame rate.
        auto* rate = _world->GetSystem<engine::FrameRateSettings>();
        const int cap = engine::DisplayOptions::Of(*_world).frameCap;
        // A cap of 50 gives a budget of 20 ms, and a frame that took 5 ms sleeps for 15. With
        // neither a cap nor a positive target rate there is no sleep.
        const int target = cap > 0 ? cap : (rate ? rate->targetFrameRate : -1);
        if (target > 0) {
            auto budget = std::chrono::duration<double>(1.0 / target);
            auto spent = Clock::now() - now;
            if (spent < budget) std::this_thread::sleep_for(budget - spent);
        }
    }
    RememberWindow();
    if (probe) std::printf("%s\n", probe->Summary().c_str());
    // The exit code is 1 only when this last screenshot cannot be written.
    if (!_options.screenshot.empty()) {
        if (_backend->Screenshot(_options.screenshot.string()))
            engine::Log::Info("[App] Screenshot written to {}", _options.screenshot.string());
        else
            return 1;
    }
    return 0;
}

void WindowRun::ApplyDisplayOptions() {
    const auto& display = engine::DisplayOptions::Of(*_world);
    // Fullscreen is compared with the window itself, but vsync with the last value requested, so a
    // request that had no effect is not repeated every frame.
    if (display.fullscreen != _backend->IsFullscreen()) _backend->SetFullscreen(display.fullscreen);
    if (display.vsync != _appliedVsync) {
        _backend->SetVsync(display.vsync);
        _appliedVsync = display.vsync;
    }
}

void WindowRun::RememberWindow() {
    // A replay plays back someone else's window; only a live run leaves its size behind.
    if (!_prefs || !_liveInput || !_backend) return;
    const bool fullscreen = _backend->IsFullscreen();
    _prefs->SetInt(engine::DisplayOptions::FullscreenKey, fullscreen ? 1 : 0);
    // In fullscreen the size would be the screen's, and a window size given in the options is for
    // this run, so neither replaces the remembered one. A size under 64 in either direction leaves
    // both stored values as they were.
    if (!fullscreen && !_options.windowGiven) {
        const engine::Vec2 size = _backend->WindowSize();
        if (size.x >= 64 && size.y >= 64) {
            _prefs->SetInt(engine::DisplayOptions::WindowWidthKey, static_cast<int>(size.x));
            _prefs->SetInt(engine::DisplayOptions::WindowHeightKey, static_cast<int>(size.y));
        }
    }
}

}  // namespace app
