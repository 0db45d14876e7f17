#pragma once
// WindowModeKeys: F11 and Alt+Enter switch between a window and full screen, through the display
// options, so the key and the settings toggle are one setting.
#include "window/IWindowEventSink.h"

namespace engine {
class World;
}

namespace engine::window {

class WindowModeKeys final : public IWindowEventSink {
public:
    explicit WindowModeKeys(World& world) : _world(world) {}
    void OnWindowEvent(const SDL_Event& event) override;
    // The keys on their own (SDL scancode and modifier state), for tests.
    static bool IsToggle(int scancode, int modifiers);

private:
    World& _world;
};

}  // namespace engine::window
