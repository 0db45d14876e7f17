/*
 * Owns the SDL window, its OpenGL 3.3 context, the renderer, the off-screen frame target and the
 * ImGui context, and drives them through a frame. BeginFrame pumps events to the sinks, opens an
 * ImGui frame and fits the target to the window; Render draws the scene and the overlays' in-scene
 * parts into that target; EndFrame adds the ImGui output on top, copies the result to the screen
 * and swaps. Sinks and overlays are borrowed raw pointers, called in the order they were added.
 * Create reports failure by returning false, with whatever it had opened closed again.
 */
#include "window/WindowBackend.h"

#include "engine/base/Log.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/World.h"
#include "window/GlFrameTarget.h"
#include "window/GlRenderer.h"
#include "window/IOverlayRenderer.h"
#include "window/IWindowEventSink.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdlib>

namespace engine::window {

WindowBackend::WindowBackend() = default;

WindowBackend::~WindowBackend() { Destroy(); }

// A second call with a window open changes nothing and returns true, ignoring the new options.
// Once the window exists, failures go through Destroy, which copes with a half-built state.
bool WindowBackend::Create(const WindowOptions& options) {
    if (_window) return true;
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error("[Window] No display available ({}); running headless", SDL_GetError());
        return false;
    }
    // Without a display SDL quietly picks an invisible driver; a window nobody sees is no window
    // (asking for one by SDL_VIDEODRIVER still works).
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // The video subsystem did start here, so it has to be shut down again before reporting
    // failure.
    if ((driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER")) {
        Log::Error("[Window] No display available (no X11 or Wayland display found); running headless");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    // Sizes below 64, zero and negative ones included, are raised to 64.
    int w = std::max(options.width, 64), h = std::max(options.height, 64);
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!_window) {
        Log::Error("[Window] Cannot open a window ({}); running headless", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    _context = SDL_GL_CreateContext(_window);
    // epoxy_gl_version asks the current context, which SDL_GL_CreateContext has just made current;
    // it answers 33 for 3.3, so a 3.2 context (32) is refused.
    if (!_context || epoxy_gl_version() < 33) {
        Log::Error("[Window] OpenGL 3.3 is not available ({}); running headless",
                   _context ? "the driver offers an older version" : SDL_GetError());
        Destroy();
        return false;
    }
    SDL_GL_MakeCurrent(_window, _context);
    SetVsync(options.vsync);

    _renderer = std::make_unique<GlRenderer>();
    std::string error;
    if (!_renderer->Initialize(error)) {
        Log::Error("[Window] The renderer cannot start ({}); running headless", error);
        Destroy();
        return false;
    }
    _target = std::make_unique<GlFrameTarget>();

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini in the working directory
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(_window, _context);
    ImGui_ImplOpenGL3_Init("#version 330 core");
    // Set once both ImGui backends are up, since Destroy shuts them down on the strength of this
    // flag.
    _imgui = true;
    Log::Info("[Window] {} video, {}x{} points, {}x{} pixels, {}", SDL_GetCurrentVideoDriver(), w, h, static_cast<int>(Size().x),
              static_cast<int>(Size().y), reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return true;
}

// Takes things down in reverse order of creation. Handles and flags are reset on the way, so a
// repeated call, such as the destructor's after an explicit one, does nothing more. Sinks and
// overlays stay registered; an overlay with GL objects of its own must release them before this.
void WindowBackend::Destroy() {
    if (_imgui) {
        // Closes a frame that BeginFrame opened and no EndFrame finished, before the ImGui context
        // goes.
        if (_frameOpen) ImGui::EndFrame();
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
        _imgui = false;
    }
    _frameOpen = false;
    // GL objects go while their context is still current.
    _target.reset();
    _renderer.reset();
    if (_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    _context = nullptr;
    if (_window) {
        SDL_DestroyWindow(_window);
        _window = nullptr;
        // Balances the one SDL_InitSubSystem of Create, which is why it is tied to the window.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

bool WindowBackend::IsFullscreen() const {
    // The desktop flag consists of several bits, one shared with plain SDL_WINDOW_FULLSCREEN, so
    // the whole mask is compared instead of testing for non-zero.
    return _window && (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void WindowBackend::SetFullscreen(bool fullscreen) {
    if (!_window || fullscreen == IsFullscreen()) return;
    if (SDL_SetWindowFullscreen(_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning("[Window] Cannot switch to {} ({})", fullscreen ? "full screen" : "a window", SDL_GetError());
}

void WindowBackend::SetVsync(bool vsync) {
    if (!_context) return;
    // Adaptive first, then plain.
    if (vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (!vsync) SDL_GL_SetSwapInterval(0);
}

// The drawable size in pixels. On a high-DPI display it can exceed WindowSize, for example 2560
// against 1280. Without a window both are zero.
Vec2 WindowBackend::Size() const {
    if (!_window) return {0, 0};
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 WindowBackend::WindowSize() const {
    if (!_window) return {0, 0};
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void WindowBackend::AddEventSink(IWindowEventSink* sink) {
    // Null and repeated pointers are ignored, so a sink added twice still gets an event once.
    if (sink && std::find(_sinks.begin(), _sinks.end(), sink) == _sinks.end()) _sinks.push_back(sink);
}
void WindowBackend::RemoveEventSink(IWindowEventSink* sink) { std::erase(_sinks, sink); }
void WindowBackend::AddOverlay(IOverlayRenderer* overlay) {
    if (overlay && std::find(_overlays.begin(), _overlays.end(), overlay) == _overlays.end()) _overlays.push_back(overlay);
}
void WindowBackend::RemoveOverlay(IOverlayRenderer* overlay) { std::erase(_overlays, overlay); }

// Returns false without a window or once quitting was requested; that state sticks, so later calls
// fail too.
bool WindowBackend::BeginFrame() {
    if (!_window || _quit) return false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        ImGui_ImplSDL2_ProcessEvent(&e);
        // Closing a window raises SDL_QUIT just for the last one, so the close event is checked as
        // well, by id to ignore other windows.
        if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE &&
                                   e.window.windowID == SDL_GetWindowID(_window)))
            _quit = true;
        // Held keys send repeats, which would flip the setting back and forth.
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F3 && !e.key.repeat) _debug.showColliders = !_debug.showColliders;
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F4 && !e.key.repeat) _debug.showNavMesh = !_debug.showNavMesh;
        // Iterates over a copy, since a sink may add or remove sinks while handling the event. The
        // change takes effect from the next event.
        for (IWindowEventSink* sink : std::vector<IWindowEventSink*>(_sinks)) sink->OnWindowEvent(e);
    }
    if (_quit) return false;
    // If the last frame was not ended, its ImGui frame is still open and is carried on.
    if (!_frameOpen) {
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
        _frameOpen = true;
    }
    Vec2 size = Size();
    if (!_target->Resize(static_cast<int>(size.x), static_cast<int>(size.y)))
        Log::Error("[Window] Cannot create a {}x{} frame buffer", static_cast<int>(size.x), static_cast<int>(size.y));
    return true;
}

// Draws into the off-screen target; nothing reaches the screen until EndFrame.
void WindowBackend::Render(World& world) {
    if (!_window || !_target->Width()) return;
    _target->Bind();
    const DebugLines* debug = nullptr;
    if (_debug.showColliders || _debug.showNavMesh) {
        _debug.Collect(world);
        debug = &_debug;
    } else if (!_debug.lines.empty()) {
        debug = &_debug;  // lines added by hand are drawn for one frame
    }
    _renderer->Render(RenderScene::Of(world), {static_cast<float>(_target->Width()), static_cast<float>(_target->Height())},
                      debug);
    const Vec2 targetSize{static_cast<float>(_target->Width()), static_cast<float>(_target->Height())};
    // Runs after the scene, while the target is still bound, so that overlays can test against its
    // depth.
    for (IOverlayRenderer* o : std::vector<IOverlayRenderer*>(_overlays))
        World::Guard("Scene overlay", [&] { o->DrawInScene(targetSize); });
    // With both views off, hand-added lines have had their one frame.
    if (!_debug.showColliders && !_debug.showNavMesh) _debug.Clear();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void WindowBackend::EndFrame() {
    if (!_window) return;
    Vec2 size = Size();
    if (!_frameOpen) {  // EndFrame without BeginFrame: still show a consistent picture
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
    }
    // Overlays append to ImGui's lists, so they must run before ImGui::Render closes the frame.
    for (IOverlayRenderer* o : std::vector<IOverlayRenderer*>(_overlays)) World::Guard("Overlay", [&] { o->DrawOverlay(size); });
    ImGui::Render();
    _frameOpen = false;
    if (_target->Width()) {
        // ImGui is drawn into the target, not straight to the screen, so that ReadFrame and
        // Screenshot include the UI.
        _target->Bind();
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
        _target->BlitToScreen(static_cast<int>(size.x), static_cast<int>(size.y));
    }
    SDL_GL_SwapWindow(_window);
}

// Returns an empty vector and width 0 when there is no frame. Unlike Screenshot, it hands out the
// alpha as blending left it.
std::vector<std::uint8_t> WindowBackend::ReadFrame(int& width, int& height) const {
    width = _target ? _target->Width() : 0;
    height = _target ? _target->Height() : 0;
    if (!_window || !width) return {};
    return _target->ReadPixels();
}

bool WindowBackend::Screenshot(const std::string& path) const {
    if (!_window || !_target->Width()) {
        Log::Error("[Window] No frame to save as \"{}\"", path);
        return false;
    }
    auto pixels = _target->ReadPixels();
    // Opaque picture: the alpha left by blending says nothing about the screen.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    // The last argument is the row length in bytes: four per pixel, with no padding.
    if (!stbi_write_png(path.c_str(), _target->Width(), _target->Height(), 4, pixels.data(), _target->Width() * 4)) {
        Log::Error("[Window] Cannot write the screenshot \"{}\"", path);
        return false;
    }
    Log::Info("[Window] Screenshot saved to {}", path);
    return true;
}

}  // namespace engine::window
