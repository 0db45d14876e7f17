#pragma once
// TruckVisibilityProbe (--truck-visibility): every few frames, after the world is drawn and before
// the frame is shown, projects the player's truck onto the screen and compares the depth buffer
// there with the truck's own depth: something much nearer than the truck means it is hidden.
// A frame also counts as hidden when the UI (a HUD panel, a world button, a dialog) covers most of
// the truck's box on screen, or covers every sample point the depth finds clear. Frames of a
// deliberate look elsewhere (the unlock shot, a dialog the player opened from the HUD), of the
// loading screen or an advert, and frames without a truck are skipped.
#include <map>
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
    int HiddenByUi() const { return _hiddenByUi; }
    int HiddenByScene() const { return _hiddenByScene; }
    // Hidden frames by the canvas that covered most of the truck.
    const std::map<std::string, int>& CoveredBy() const { return _coveredBy; }
    // "Truck visible in V of N sampled frames (P %), S skipped; hidden by the UI in U (Canvas n, ...),
    // by the scene in W"
    std::string Summary() const;

private:
    engine::World& _world;
    int _every;
    int _warmup;
    int _sampled = 0, _visible = 0, _skipped = 0, _hiddenByUi = 0, _hiddenByScene = 0;
    std::map<std::string, int> _coveredBy;
};

}  // namespace app
