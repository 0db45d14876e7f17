#pragma once
// WindowBackend: the SDL2 window with its OpenGL 3.3 context and ImGui; runs one shown frame:
// events to the input side, the 3-D scene, the UI overlay, then the swap.
#include "engine/base/Math.h"
#include "engine/physics/DebugLines.h"
#include "window/WindowOptions.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace engine {
class World;
}

namespace engine::window {

class GlRenderer;
class GlFrameTarget;
class IWindowEventSink;
class IOverlayRenderer;

class WindowBackend {
public:
    WindowBackend();
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;
    ~WindowBackend();

    // Opens the window; false (after one log line saying why) when there is no display or no
    // OpenGL 3.3: the caller runs headless instead.
    bool Create(const WindowOptions& options);
    bool IsOpen() const { return _window != nullptr; }

    // Polls events (to ImGui, then the sinks) and opens the ImGui frame; false once the user has
    // closed the window.
    bool BeginFrame();
    // Draws the world's render scene from its main camera (plus debug lines when switched on).
    void Render(World& world);
    // Overlays draw inside the ImGui frame, ImGui renders, and the picture is shown.
    void EndFrame();
    // Writes the last finished frame (3-D and UI) as a PNG; false with a log line on failure.
    bool Screenshot(const std::string& path) const;
    // The last finished frame as RGBA rows, top row first (tests look at pixels).
    std::vector<std::uint8_t> ReadFrame(int& width, int& height) const;

    // Drawable size in pixels (larger than the window's points on high-DPI screens).
    Vec2 Size() const;
    // Window size in points.
    Vec2 WindowSize() const;

    // Window mode: full screen on the desktop's resolution, or back to the window it was.
    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);
    // Swap interval: vsync (adaptive where the driver has it) or none.
    void SetVsync(bool vsync);

    void AddEventSink(IWindowEventSink* sink);
    void RemoveEventSink(IWindowEventSink* sink);
    void AddOverlay(IOverlayRenderer* overlay);
    void RemoveOverlay(IOverlayRenderer* overlay);

    // Collider and navigation wireframes (F3 toggles colliders, F4 the navigation mesh); refilled from the world each frame.
    DebugLines& Debug() { return _debug; }
    const GlRenderer& Renderer() const { return *_renderer; }
    SDL_Window* NativeWindow() const { return _window; }

private:
    void Destroy();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _imgui = false;
    bool _frameOpen = false;
    bool _quit = false;
    std::unique_ptr<GlRenderer> _renderer;
    std::unique_ptr<GlFrameTarget> _target;
    std::vector<IWindowEventSink*> _sinks;
    std::vector<IOverlayRenderer*> _overlays;
    DebugLines _debug;
};

}  // namespace engine::window
