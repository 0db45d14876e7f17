/*
 * Builds a pulse from one scale tween played back and forth.
 */
#include "core/utils/TweenExtensions.h"

#include "engine/tweens/TransformTweens.h"

namespace game {

engine::TweenHandle TweenExtensions::DOPulse(engine::Transform& transform, int pulseAmount, float onePulseDuration,
                                             float maxScaleValue) {
    auto h = engine::DOScale(transform, maxScaleValue, onePulseDuration);
    // Each pulse takes two legs, so 3 pulses make 6 loops.
    h.SetLoops(2 * pulseAmount, engine::LoopType::Yoyo);
    return h;
}

}  // namespace game
