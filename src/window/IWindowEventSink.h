#pragma once
// IWindowEventSink: receives every SDL event the window polls (the input side turns them into
// pointer events, joystick values and application pause).
union SDL_Event;

namespace engine::window {

class IWindowEventSink {
public:
    virtual ~IWindowEventSink() = default;
    // Called from WindowBackend::BeginFrame, after ImGui has seen the event.
    virtual void OnWindowEvent(const SDL_Event& event) = 0;
};

}  // namespace engine::window
