/*
 * Turns normalised time into eased progress and converts ease values to and from their names.
 * EvaluateEase pins the ends of the ordinary curves, then computes the simple ones inline and
 * passes bounce, elastic and flash shapes to helpers. The helpers hold just the "out" form of
 * bounce and elastic; the "in" and "in-out" forms are mirrored or half-scaled from it. The
 * functions keep no state, so the result depends on the arguments alone.
 */
#include "engine/tweens/Ease.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr float kPiF = 3.14159265358979323846f;
constexpr float kBackDefault = 1.70158f;

// Four parabolas of equal steepness that meet at 1. The first reaches 1 at t = 1/2.75, about
// 0.364; the later ones dip to 0.75, 0.9375 and 0.984375 at their midpoints.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Elastic with amplitude a (>= 1) and period p, Penner's form.
float OutElastic(float t, float a, float p) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // The phase shift makes the sine term equal -1 at t = 0, so the curve starts at 0. For a = 1
    // that is a quarter period; asin(1/a) would be undefined for a below 1, hence the separate
    // case.
    float s = a <= 1.0f ? p / 4.0f : p / (2 * kPiF) * std::asin(1.0f / a);
    if (a < 1.0f) a = 1.0f;
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2 * kPiF) / p) + 1.0f;
}

float Flash(float t, float param, int shape) {
    // Rounds to the nearest whole count: 2.5 gives 3, while 0.4 gives 0 and is raised to 1 below.
    int count = param <= 0 ? 1 : static_cast<int>(std::lround(param));
    if (count < 1) count = 1;
    if (t <= 0) return 0;
    float x = t * static_cast<float>(count);
    int leg = static_cast<int>(std::floor(x));
    // At t = 1 with 4 legs, x is 4, one past the last leg. Leg 3 with f = 1 is used instead, and
    // being odd it returns 0.
    if (leg >= count) {
        leg = count - 1;
    }
    float f = x - static_cast<float>(leg);
    if (t >= 1) f = 1;
    switch (shape) {
        case 1:
            f = f * f;
            break;
        case 2:
            f = 1 - (1 - f) * (1 - f);
            break;
        case 3:
            f = f < 0.5f ? 2 * f * f : 1 - 2 * (1 - f) * (1 - f);
            break;
        default:
            break;
    }
    // Odd legs run backwards. With 2 legs and t = 0.75, x is 1.5, so leg 1 at f = 0.5 gives 0.5;
    // shape 1 squares f first and gives 0.75.
    return leg % 2 == 0 ? f : 1 - f;
}

// Entries must stay in enumerator order, because ParseEase and EaseName convert between index and
// value directly.
constexpr std::array<std::string_view, static_cast<int>(Ease::Count)> kNames = {
    "Linear",       "InQuad",    "OutQuad",   "InOutQuad", "InCubic",   "OutCubic",    "InOutCubic", "InSine",
    "OutSine",      "InOutSine", "InExpo",    "OutExpo",   "InOutExpo", "InCirc",      "OutCirc",    "InOutCirc",
    "InBack",       "OutBack",   "InOutBack", "InBounce",  "OutBounce", "InOutBounce", "InElastic",  "OutElastic",
    "InOutElastic", "Flash",     "InFlash",   "OutFlash",  "InOutFlash"};

}  // namespace

float EvaluateEase(Ease ease, float t, float param1, float param2) {
    // Relies on the flash eases having the highest values in the enum. They are excluded because
    // an even count must end at 0.
    if (ease < Ease::Flash) {
        // Every non-flash curve is pinned exactly at its ends (no rounding drift at completion).
        if (t <= 0) return 0;
        if (t >= 1) return 1;
    }
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4 * t * t * t;
            float u = 1 - t;
            return 1 - 4 * u * u * u;
        }
        case Ease::InSine:
            return 1 - std::cos(t * kPiF / 2);
        case Ease::OutSine:
            return std::sin(t * kPiF / 2);
        case Ease::InOutSine:
            return 0.5f * (1 - std::cos(kPiF * t));
        // The formula alone would give about 0.001 at t = 0; the pin above supplies the exact 0.
        case Ease::InExpo:
            return std::pow(2.0f, 10.0f * (t - 1));
        case Ease::OutExpo:
            return 1 - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10) : 1 - 0.5f * std::pow(2.0f, -20.0f * t + 10);
        // The pin also keeps t inside (0, 1), so the square root never sees a negative number.
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt((2 - t) * t);
        case Ease::InOutCirc:
            return t < 0.5f ? 0.5f * (1 - std::sqrt(1 - 4 * t * t)) : 0.5f * (std::sqrt(1 - (2 * t - 2) * (2 * t - 2)) + 1);
        case Ease::InBack: {
            float s = param1 > 0 ? param1 : kBackDefault;
            // Goes below zero first: with the default overshoot the lowest value is about -0.1,
            // near t = 0.42.
            return t * t * ((s + 1) * t - s);
        }
        case Ease::OutBack: {
            float s = param1 > 0 ? param1 : kBackDefault;
            float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            // Each half is scaled by 0.5, which would shrink the overshoot; the larger s brings it
            // back to about 0.1.
            float s = (param1 > 0 ? param1 : kBackDefault) * 1.525f;
            float u = 2 * t;
            if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
            u -= 2;
            return 0.5f * (u * u * ((s + 1) * u + s) + 2);
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // At t = 0.25 this is 0.5 * (1 - OutBounce(0.5)) = 0.5 * (1 - 0.765625), about 0.117.
            return t < 0.5f ? 0.5f * (1 - OutBounce(1 - 2 * t)) : 0.5f * OutBounce(2 * t - 1) + 0.5f;
        case Ease::InElastic:
            return 1 - OutElastic(1 - t, param1, param2 > 0 ? param2 : 0.3f);
        case Ease::OutElastic:
            return OutElastic(t, param1, param2 > 0 ? param2 : 0.3f);
        case Ease::InOutElastic: {
            float p = param2 > 0 ? param2 : 0.45f;
            return t < 0.5f ? 0.5f * (1 - OutElastic(1 - 2 * t, param1, p)) : 0.5f * OutElastic(2 * t - 1, param1, p) + 0.5f;
        }
        case Ease::Flash:
            return Flash(t, param1, 0);
        case Ease::InFlash:
            return Flash(t, param1, 1);
        case Ease::OutFlash:
            return Flash(t, param1, 2);
        case Ease::InOutFlash:
            return Flash(t, param1, 3);
        case Ease::Count:
            break;
    }
    return t;
}

bool ParseEase(std::string_view name, Ease& out) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) {
            out = static_cast<Ease>(i);
            return true;
        }
    return false;
}

std::string_view EaseName(Ease ease) {
    // A negative value becomes a huge index and so also falls back to "Linear".
    auto i = static_cast<std::size_t>(ease);
    return i < kNames.size() ? kNames[i] : std::string_view("Linear");
}

}  // namespace engine
