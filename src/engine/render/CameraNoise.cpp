/*
 * Produces smooth shake offsets from one running phase. Advance moves the phase and the two offset
 * methods only read it, so repeated calls between advances return the same values.
 */
#include "engine/render/CameraNoise.h"

namespace engine {

namespace {
// Sum of incommensurate sines: smooth, never repeating visibly, cheap.
float Wave(double phase, float seed) {
    double t = phase * 2.0 * kPi;
    // The weights add up to 1, so the result stays within -1 and 1 and the amplitude is the true
    // limit per axis.
    return static_cast<float>(0.55 * std::sin(t * 1.0 + seed) + 0.3 * std::sin(t * 2.13 + seed * 1.7) +
                              0.15 * std::sin(t * 4.37 + seed * 2.9));
}
}  // namespace

void CameraNoise::Advance(float dt) { _phase += static_cast<double>(dt) * _frequency * _frequencyGain; }

Vec3 CameraNoise::PositionOffset() const {
    float a = _positionAmplitude * _amplitudeGain;
    // Different seeds keep the axes from moving in step.
    return Vec3(Wave(_phase, 0.3f), Wave(_phase, 1.9f), Wave(_phase, 4.1f)) * a;
}

Vec3 CameraNoise::RotationOffset() const {
    float a = _rotationAmplitude * _amplitudeGain;
    return Vec3(Wave(_phase, 2.7f), Wave(_phase, 5.3f), Wave(_phase, 0.9f) * 0.5f) * a;
}

}  // namespace engine
