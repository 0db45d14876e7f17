/*
 * Keeps the reasons for a pause as bits in one mask and changes the world's time scale only
 * through it. Dialog and Advert together give 3; releasing Dialog leaves 2, so the world stays
 * frozen.
 */
#include "uikit/PlayPause.h"

#include "engine/scene/World.h"

#include <memory>

namespace game {

PlayPause& PlayPause::Of(engine::World& world) {
    if (auto* pause = world.GetSystem<PlayPause>()) return *pause;
    return world.OwnSystem(std::make_unique<PlayPause>(world));
}

void PlayPause::Hold(Reason reason) {
    if (_reasons == 0) {
        const float scale = _world.GetTime().timeScale;
        // Already frozen by someone else (--time-scale 0): resume to that, not to a guess.
        _resumeScale = scale;
    }
    _reasons |= static_cast<std::uint8_t>(reason);
    _world.SetTimeScale(0);
}

void PlayPause::Release(Reason reason) {
    // Without this, a release with no matching hold would overwrite the current time scale with an
    // old _resumeScale.
    if (!IsHeldBy(reason)) return;
    _reasons &= static_cast<std::uint8_t>(~static_cast<std::uint8_t>(reason));
    if (_reasons == 0) _world.SetTimeScale(_resumeScale);
}

float PlayPause::ResumeScale() const { return _reasons ? _resumeScale : _world.GetTime().timeScale; }

}  // namespace game
