/*
 * On each physics step, turns the wheel pivots by a speed-limited increment and rolls the spinners
 * by the distance covered. The pivots are never set to an absolute angle, so _currentSteering has
 * to add up exactly the steps applied to them.
 */
#include "truck/WheelsAnimator.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "truck/IMovementCore.h"
#include "truck/MovementCoreAgent.h"

#include <cmath>
#include <numbers>

namespace game {

void WheelsAnimator::Start() {
    if (!_agent) _agent = gameObject().GetComponentInParent<MovementCoreAgent>();
}

void WheelsAnimator::FixedUpdate() {
    // The wreck's agent is gone: parts stay as they are.
    if (!_agent || gameObject().GetComponentInParent<MovementCoreAgent>() != _agent || !_agent->Core()) return;
    IMovementCore& core = *_agent->Core();
    const float dt = GetTime().fixedDeltaTime;
    float target = core.TargetRotationAngle();
    // With both angles under one degree the wheels are left alone, so they do not twitch around
    // straight ahead.
    if (!(std::abs(target) < 1 && std::abs(_currentSteering) < 1)) {
        float wanted = std::clamp(target, -_maxSteeringAngle, _maxSteeringAngle);
        float step = wanted < _currentSteering ? -_steeringSpeed * dt : (wanted > _currentSteering ? _steeringSpeed * dt : 0.0f);
        _currentSteering += step;
        for (auto& w : _front) w.pivot->Rotate(engine::vec3::Up, step, engine::Space::Self);
        for (auto& w : _rearTurning) w.pivot->Rotate(engine::vec3::Up, -step, engine::Space::Self);
    }
    // Distance over circumference, in degrees: speed 5 for 0.02 s with radius 0.5 gives 0.1 / 3.14
    // * 360, about 11.5.
    float spin = core.CurrentSpeed() * DEGREES_PER_CIRCLE * dt / (_wheelsRadius * 2 * std::numbers::pi_v<float>);
    if (spin == 0) return;
    for (auto* list : {&_front, &_rear, &_rearTurning})
        for (auto& w : *list) w.spinner->Rotate(engine::vec3::Up, spin, engine::Space::Self);
}

}  // namespace game
