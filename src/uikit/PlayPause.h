#pragma once
// PlayPause: play stands still while anything holds it (a modal dialog, an advert): the world's
// time scale is 0, so physics, driving, collecting, bots, spawner waits and game-time tweens all
// stop, while the UI runs on real time. When the last hold goes, play resumes at the time scale it
// had when the first hold began (a --time-scale run keeps its speed). One per world.
#include <cstdint>

namespace engine {
class World;
}

namespace game {

class PlayPause {
public:
    enum class Reason : std::uint8_t { Dialog = 1, Advert = 2 };

    explicit PlayPause(engine::World& world) : _world(world) {}
    // The world's pause, made on first use and living as long as the world.
    static PlayPause& Of(engine::World& world);

    void Hold(Reason reason);
    void Release(Reason reason);
    bool IsHeld() const { return _reasons != 0; }
    bool IsHeldBy(Reason reason) const { return (_reasons & static_cast<std::uint8_t>(reason)) != 0; }
    // The time scale play goes back to (the current one while nothing holds).
    float ResumeScale() const;

private:
    engine::World& _world;
    std::uint8_t _reasons = 0;
    float _resumeScale = 1.0f;
};

}  // namespace game
