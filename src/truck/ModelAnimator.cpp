/*
 * Leans the truck's body by easing a roll value toward a target. Each Moving event sets the target
 * from speed and steering angle and takes one easing step; after a stop the target is 0.5 and the
 * Settle routine goes on stepping frame by frame.
 */
#include "truck/ModelAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "truck/IMovementCore.h"
#include "truck/MovementCoreAgent.h"

#include <algorithm>
#include <cmath>

namespace game {

void ModelAnimator::Awake() { _animator = gameObject().GetComponent<engine::Animator>(); }

// Speed scales how far the roll leaves 0.5, and the angle picks the side. With FullRollAngle 30
// and half of FullRollSpeed, an angle of 15 gives side 0.5, then (0.5 * 0.5 + 1) * 0.5 = 0.625.
// Both settings are divisors and must be above zero.
float ModelAnimator::TargetFor(const TruckTuning::RollSettings& tuning, float speed, float targetRotationAngle) {
    const float full = tuning.FullRollAngle;
    const float speedShare = std::clamp(speed / tuning.FullRollSpeed, 0.0f, 1.0f);
    const float side = (std::clamp(targetRotationAngle, -full, full) + full) / (2 * full) * 2 - 1;
    return (speedShare * side + 1) * 0.5f;
}

void ModelAnimator::Setup(MovementCoreAgent& agent) {
    _started.Disconnect();
    _moving.Disconnect();
    _stopped.Disconnect();
    _core = agent.Core();
    if (!_core) return;
    // Moving takes over the easing; a Settle routine left running would add steps of its own.
    _started = _core->MoveStarted.Connect([this] { StopRoutine(_settle); });
    _moving = _core->Moving.Connect([this](const MovingEventArgs&) { OnMoving(); });
    _stopped = _core->MoveStopped.Connect([this] { OnMoveStopped(); });
}

void ModelAnimator::OnDisable() {
    _started.Disconnect();
    _moving.Disconnect();
    _stopped.Disconnect();
    _core = nullptr;
}

void ModelAnimator::OnMoving() {
    if (!_core) return;
    _targetRoll = TargetFor(TruckTuning::Of(GetWorld()).Roll, _core->CurrentSpeed(), _core->TargetRotationAngle());
    UpdateRoll();
}

void ModelAnimator::OnMoveStopped() {
    _targetRoll = 0.5f;
    // The core reports a stop every idle step: one settle routine at a time is enough.
    if (_settle.IsRunning() || std::abs(_currentRoll - _targetRoll) <= TruckTuning::Of(GetWorld()).Roll.SettleTolerance) return;
    _settle = StartRoutine(Settle());
}

void ModelAnimator::UpdateRoll() {
    // Covers a fixed share of the remaining gap per call: at a Smoothing of 0.1, a roll of 0.5
    // heading for 1 goes to 0.55, then 0.595.
    _currentRoll += (_targetRoll - _currentRoll) * TruckTuning::Of(GetWorld()).Roll.Smoothing;
    if (_animator)
        _animator->SetFloat(TurnParameter, _currentRoll);
    else
        transform().SetLocalEulerAngles({0, 0, (_currentRoll - 0.5f) * 2 * _maxRollDegrees});
}

engine::Routine ModelAnimator::Settle() {
    // Easing only approaches the target, so the tolerance is what ends the loop.
    while (std::abs(_currentRoll - _targetRoll) > TruckTuning::Of(GetWorld()).Roll.SettleTolerance) {
        UpdateRoll();
        co_await engine::NextFrame{};
    }
}

}  // namespace game
