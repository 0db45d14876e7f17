#pragma once
// SdlInput: turns the window's SDL events into the world's input: mouse and touch as pointer
// events (pixels, origin bottom-left), keys, game controllers, and focus/minimise as application
// pause.
#include "window/GamepadInput.h"
#include "window/IWindowEventSink.h"

#include <cstdint>
#include <map>

namespace engine {
class World;
}

namespace engine::window {

class SdlInput final : public IWindowEventSink {
public:
    explicit SdlInput(World& world) : _world(world) {}
    void OnWindowEvent(const SDL_Event& event) override;
    const GamepadInput& Gamepads() const { return _gamepads; }

private:
    int FingerIndex(std::int64_t fingerId, bool create);

    World& _world;
    std::map<std::int64_t, int> _fingers;
    GamepadInput _gamepads;  // SDL finger id -> pointer id 0, 1, ...
};

}  // namespace engine::window
