/*
 * Samples keyframed curves and works out how long a clip lasts.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {

float AnimationCurve::Evaluate(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // The clamps above leave t between the first and last key, so `it` has a predecessor. Keys (0,
    // 0) and (2, 10) at t = 0.5 give 0 + 10 * 0.5 / 2 = 2.5.
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    float span = b.time - a.time;
    return span <= 0 ? b.value : a.value + (b.value - a.value) * (t - a.time) / span;
}

float AnimationClip::Length() const {
    if (length >= 0) return length;
    float l = 0;
    for (auto& b : bindings)
        if (!b.curve.keys.empty()) l = std::max(l, b.curve.keys.back().time);
    for (auto& e : events) l = std::max(l, e.time);
    return l;
}

}  // namespace engine
