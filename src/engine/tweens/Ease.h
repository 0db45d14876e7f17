#pragma once
// Ease: the easing curves tweens map their normalised time through.
#include <string_view>

namespace engine {

enum class Ease {
    Linear = 0,
    InQuad = 1,
    OutQuad = 2,
    InOutQuad = 3,
    InCubic = 4,
    OutCubic = 5,
    InOutCubic = 6,
    InSine = 7,
    OutSine = 8,
    InOutSine = 9,
    InExpo = 10,
    OutExpo = 11,
    InOutExpo = 12,
    InCirc = 13,
    OutCirc = 14,
    InOutCirc = 15,
    InBack = 16,
    OutBack = 17,
    InOutBack = 18,
    InBounce = 19,
    OutBounce = 20,
    InOutBounce = 21,
    InElastic = 22,
    OutElastic = 23,
    InOutElastic = 24,
    // Flashes: the value blinks between start and end `flashes` times (param1, default 1), each
    // leg linear (Flash) or eased in/out; an odd count ends at the end value, an even one at the start.
    Flash = 25,
    InFlash = 26,
    OutFlash = 27,
    InOutFlash = 28,
    Count
};

// Default parameter: back overshoot, elastic amplitude and flash count take param1,
// elastic period takes param2. A value <= 0 means "use the ease's default".
inline constexpr float kEaseDefault = 0.0f;

// Maps t in [0, 1] through the curve; every ease gives 0 at 0 and 1 at 1 (even-count flashes give 0 at 1).
float EvaluateEase(Ease ease, float t, float param1 = kEaseDefault, float param2 = kEaseDefault);

// "OutBack" etc.; unknown names return false and leave `out` untouched (authored ease fields).
bool ParseEase(std::string_view name, Ease& out);
std::string_view EaseName(Ease ease);

}  // namespace engine
