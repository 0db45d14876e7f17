#pragma once
// CameraNoise: procedural shake added to its virtual camera; the gains scale a calm base profile
// (amplitude gain 0 = still, frequency gain 1 = base speed).
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class CameraNoise : public Component {
public:
    float AmplitudeGain() const { return _amplitudeGain; }
    void SetAmplitudeGain(float g) { _amplitudeGain = g; }
    float FrequencyGain() const { return _frequencyGain; }
    void SetFrequencyGain(float g) { _frequencyGain = g; }
    // Base profile at gain 1: position in world units, rotation in degrees, frequency in Hz.
    float PositionAmplitude() const { return _positionAmplitude; }
    float RotationAmplitude() const { return _rotationAmplitude; }
    float Frequency() const { return _frequency; }
    void SetProfile(float positionAmplitude, float rotationAmplitudeDegrees, float frequencyHz) {
        _positionAmplitude = positionAmplitude;
        _rotationAmplitude = rotationAmplitudeDegrees;
        _frequency = frequencyHz;
    }

    // Advances the noise phase by `dt` (the phase integrates the frequency, so changing the
    // frequency gain does not jump) and returns the offsets for this moment.
    void Advance(float dt);
    Vec3 PositionOffset() const;
    Vec3 RotationOffset() const;  // Euler degrees

private:
    float _amplitudeGain = 0.0f;
    float _frequencyGain = 1.0f;
    float _positionAmplitude = 0.4f;
    float _rotationAmplitude = 1.2f;
    float _frequency = 9.0f;
    double _phase = 0;  // in cycles
};

}  // namespace engine
