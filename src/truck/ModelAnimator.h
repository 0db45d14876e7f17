#pragma once
// ModelAnimator: the truck body's roll in turns: leans toward the outside of a turn with speed
// and settles upright when the truck stops. Drives the animator's "Turn" float when the model has
// an animator, else rolls the model's own transform.
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "truck/TruckTuning.h"

namespace engine {
class Animator;
}

namespace game {

class IMovementCore;
class MovementCoreAgent;

class ModelAnimator final : public engine::Component {
public:
    static constexpr const char* TurnParameter = "Turn";

    // Lean in degrees at a roll of 0 or 1 (used without an animator).
    void SetMaxRollDegrees(float degrees) { _maxRollDegrees = degrees; }

    void Awake() override;
    void Setup(MovementCoreAgent& agent);
    void OnDisable() override;
    void Unbind() { OnDisable(); }

    float CurrentRoll() const { return _currentRoll; }
    float TargetRoll() const { return _targetRoll; }
    // The roll a core's speed and target angle ask for (0 full left, 0.5 upright, 1 full right).
    static float TargetFor(const TruckTuning::RollSettings& tuning, float speed, float targetRotationAngle);

private:
    void OnMoving();
    void OnMoveStopped();
    void UpdateRoll();
    engine::Routine Settle();

    engine::Animator* _animator = nullptr;
    IMovementCore* _core = nullptr;
    float _targetRoll = 0.5f;
    float _currentRoll = 0.5f;
    float _maxRollDegrees = 4;
    engine::RoutineHandle _settle;
    engine::ScopedConnection _started, _moving, _stopped;
};

}  // namespace game
