#pragma once
// TruckVisibilityProbe (--truck-visibility): every few frames, after the world is drawn and before
// the frame is shown, projects the player's truck onto the screen and compares the depth buffer
// there with the truck's own depth: something much nearer than the truck means it is hidden.
// Frames of a deliberate shot elsewhere (the unlock camera) and frames without a truck are skipped.
#include <string>

namespace engine {
class World;
namespace window {
class GlRenderer;
}
}  // namespace engine

namespace app {

class TruckVisibilityProbe {
public:
    explicit TruckVisibilityProbe(engine::World& world, int everyFrames = 6, int warmupFrames = 60);
    void Sample(long long frame, const engine::window::GlRenderer& renderer);

    int Sampled() const { return _sampled; }
    int Visible() const { return _visible; }
    int Skipped() const { return _skipped; }
    double Ratio() const { return _sampled ? static_cast<double>(_visible) / _sampled : 1.0; }
    // "Truck visible in V of N sampled frames (P %), S skipped"
    std::string Summary() const;

private:
    engine::World& _world;
    int _every;
    int _warmup;
    int _sampled = 0, _visible = 0, _skipped = 0;
};

}  // namespace app
