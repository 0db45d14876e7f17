#pragma once
// TruckSoundsController: the truck's own 3-D sounds: a motor loop whose pitch follows the speed,
// a drift hiss whose loudness follows the drift, and the explosion when health ends.
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class AudioSource;
}

namespace game {

class HealthAgent;
class IMovementCore;
class MovementCoreAgent;
struct DriftingEventArgs;
struct MovingEventArgs;

class TruckSoundsController final : public engine::Component {
public:
    // The clips (recipes under audio/) a truck plays unless its prefab names others.
    static constexpr const char* DefaultMotorClip = "engine_loop";
    static constexpr const char* DefaultDriftClip = "drift";
    static constexpr const char* DefaultExplosionClip = "explosion";

    // Authored: the output group (by mixer group name) and clip names in the world's clip library;
    // levels, pitches and fades are the world's TruckTuning.
    void SetOutputGroupName(std::string name) { _outputGroupName = std::move(name); }
    void SetClipNames(std::string motor, std::string drift, std::string explosion);

    // By the truck: takes its movement and health agents and starts the loops.
    void Initialize();

    engine::AudioSource* MotorSource() const { return _motor; }
    engine::AudioSource* DriftSource() const { return _drift; }
    engine::AudioSource* ExplosionSource() const { return _explosion; }
    // The motor pitch for a normalised speed at a moment (seconds since the scene loaded).
    float EnginePitchFor(float normalizedSpeed, double timeSinceLevelLoad) const;

    void OnDisable() override;

private:
    engine::AudioSource& CreateSource(const std::string& clip, bool loop, float pitch, float volume);
    void CoreOnMoving(const MovingEventArgs& e);
    void CoreOnDrifting(const DriftingEventArgs& e);
    void HealthAgentOnHealthEnded();

    std::string _outputGroupName = "Effects";
    std::string _motorClip = DefaultMotorClip, _driftClip = DefaultDriftClip, _explosionClip = DefaultExplosionClip;
    MovementCoreAgent* _movementAgent = nullptr;
    HealthAgent* _healthAgent = nullptr;
    engine::AudioSource* _motor = nullptr;
    engine::AudioSource* _drift = nullptr;
    engine::AudioSource* _explosion = nullptr;
    engine::ScopedConnection _moving, _drifting, _healthEnded;
};

}  // namespace game
