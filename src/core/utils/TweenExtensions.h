#pragma once
// TweenExtensions: the pulse tween (grow and shrink back a number of times).
#include "engine/tweens/TweenHandle.h"

namespace engine {
class Transform;
}

namespace game {

class TweenExtensions final {
public:
    // Scales uniformly to maxScaleValue and back, pulseAmount times, onePulseDuration per leg;
    // ends at the starting scale.
    static engine::TweenHandle DOPulse(engine::Transform& transform, int pulseAmount, float onePulseDuration,
                                       float maxScaleValue);
};

}  // namespace game
