/*
 * Turns movement, drift and health events into sound through three audio sources on the truck's
 * own object. Initialize creates the sources once, starts both loops and connects to the movement
 * core and the health agent; after that the handlers only adjust pitch and volume or start the
 * explosion. Clip and group names have to be set before the first Initialize, since the sources
 * take them at creation.
 */
#include "truck/TruckSoundsController.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UiTweens.h"
#include "truck/HealthAgent.h"
#include "truck/IMovementCore.h"
#include "truck/MovementCoreAgent.h"
#include "truck/TruckTuning.h"

#include <algorithm>
#include <cmath>

namespace game {

void TruckSoundsController::SetClipNames(std::string motor, std::string drift, std::string explosion) {
    _motorClip = std::move(motor);
    _driftClip = std::move(drift);
    _explosionClip = std::move(explosion);
}

engine::AudioSource& TruckSoundsController::CreateSource(const std::string& clip, bool loop, float pitch, float volume) {
    engine::AudioSystem& audio = engine::AudioSystem::Of(GetWorld());
    auto& source = gameObject().AddComponent<engine::AudioSource>();
    source.SetOutputAudioMixerGroup(audio.Mixer().FindGroup(_outputGroupName));
    source.SetLoop(loop);
    // A missing clip is only logged: the source is still made, so the caller has one to keep.
    const engine::AudioClip* c = audio.Clip(clip);
    if (!c) engine::Log::Warning("[TruckSoundsController] No clip \"{}\"; that truck sound stays silent", clip);
    source.SetClip(c);
    source.SetPitch(pitch);
    source.SetSpatialBlend(TruckTuning::Of(GetWorld()).Sounds.SpatialBlend);
    source.SetVolume(volume);
    return source;
}

void TruckSoundsController::Initialize() {
    _movementAgent = gameObject().GetComponentInChildren<MovementCoreAgent>(true);
    _healthAgent = gameObject().GetComponentInChildren<HealthAgent>(true);
    const TruckTuning::SoundSettings& tuning = TruckTuning::Of(GetWorld()).Sounds;
    // A second call reuses the sources, so clip names changed in between have no effect.
    if (!_motor) {
        _motor = &CreateSource(_motorClip, true, 1.0f, 0.0f);
        _drift = &CreateSource(_driftClip, true, 1.0f, 0.0f);
        _explosion = &CreateSource(_explosionClip, false, tuning.ExplosionPitch, 1.0f);
    }
    engine::DOFade(*_motor, tuning.EngineMaxVolume, tuning.EngineFadeIn);
    _motor->Play();
    // Both loops begin at volume 0: the motor fades in, while the hiss runs unheard until a drift
    // event raises it.
    _drift->Play();
    if (_movementAgent && _movementAgent->Core()) {
        IMovementCore& core = *_movementAgent->Core();
        _moving = core.Moving.Connect([this](const MovingEventArgs& e) { CoreOnMoving(e); });
        _drifting = core.Drifting.Connect([this](const DriftingEventArgs& e) { CoreOnDrifting(e); });
    }
    if (_healthAgent) _healthEnded = _healthAgent->HealthEnded.Connect([this] { HealthAgentOnHealthEnded(); });
}

// The speed picks a point between the lowest and highest pitch: with the built-in tuning 0.5 gives
// 1.25. Above PeakSpeed the looping curve replaces the speed: at 5.4 s the 2.4 s curve is read at
// 0.6 s, which gives 1.0 and so a pitch of 1.5.
float TruckSoundsController::EnginePitchFor(float normalizedSpeed, double timeSinceLevelLoad) const {
    const TruckTuning::SoundSettings& tuning = TruckTuning::Of(GetWorld()).Sounds;
    const engine::AnimationCurve& peak = tuning.PitchOnPeak;
    float s = normalizedSpeed;
    if (s > tuning.PeakSpeed && !peak.keys.empty()) {
        float length = peak.keys.back().time;
        float t = length > 0 ? static_cast<float>(std::fmod(timeSinceLevelLoad, static_cast<double>(length))) : 0.0f;
        s = peak.Evaluate(t);
    }
    return engine::LerpF(tuning.MinEnginePitch, tuning.MaxEnginePitch, std::clamp(s, 0.0f, 1.0f));
}

void TruckSoundsController::CoreOnMoving(const MovingEventArgs& e) {
    if (_motor) _motor->SetPitch(EnginePitchFor(e.NormalizedSpeed, GetTime().timeSinceLevelLoad));
}

void TruckSoundsController::CoreOnDrifting(const DriftingEventArgs& e) {
    // The sign of the drift is dropped: -0.5 and 0.5 both give half of MaxDriftVolume.
    if (_drift)
        _drift->SetVolume(engine::LerpF(0.0f, TruckTuning::Of(GetWorld()).Sounds.MaxDriftVolume, std::abs(e.DriftingValue)));
}

void TruckSoundsController::HealthAgentOnHealthEnded() {
    if (_explosion) _explosion->Play();
    if (_motor) engine::DOFade(*_motor, 0.0f, TruckTuning::Of(GetWorld()).Sounds.EngineFadeOut);
}

void TruckSoundsController::OnDisable() {
    _moving.Disconnect();
    _drifting.Disconnect();
    _healthEnded.Disconnect();
    // With the drift event disconnected, no handler would lower a hiss caught in mid-drift.
    if (_drift) _drift->SetVolume(0);
}

}  // namespace game
