/*
 * Moves the truck one physics step at a time from the player's input. DoMove updates drift, then
 * heading, then speed and position, raising events on the way. The order matters: drift builds on
 * the yaw and speed left by the previous step, while Move uses the drift and heading just
 * computed.
 */
#include "truck/MovementCore.h"

#include "engine/scene/Transform.h"
#include "truck/MovementCoreAgent.h"

#include <cmath>
#include <stdexcept>

namespace game {

namespace {
float Sign1(float x) { return x >= 0 ? 1.0f : -1.0f; }
float Sign0(float x) { return x > 0 ? 1.0f : (x < 0 ? -1.0f : 0.0f); }
// Nearest with ties to even (the default rounding mode).
double Round2(double v) { return std::nearbyint(v * 100.0) / 100.0; }
}  // namespace

MovementCore::MovementCore(MovementCoreConfig& config, const IPlayerInputService& input, const engine::Transform* camera)
    : _config(config), _input(input), _camera(camera) {}

// Takes degrees; a positive angle turns +x toward +z. Sine and cosine are rounded to two decimals,
// so at 45 degrees both are 0.71 and a unit vector comes out about 1.004 long.
engine::Vec3 MovementCore::RotateVectorByYAxis(const engine::Vec3& v, float angle) {
    float r = angle * 0.017453292f;
    float c = static_cast<float>(Round2(std::cos(r)));
    float s = static_cast<float>(Round2(std::sin(r)));
    return {v.x * c - v.z * s, v.y, v.z * c + v.x * s};
}

void MovementCore::UpdateCharacteristicsValue(TruckCharacteristicType) {
    SetMaxSpeed(_manager->GetValue(TruckCharacteristicType::MAX_SPEED, true));
}

void MovementCore::SetMaxSpeed(float value) {
    if (value < 0) throw std::out_of_range("Value can`t be less zero");
    // Zero is accepted, which is why Rotate and Move test the maximum before dividing by it.
    _config.MaxMovementSpeed = value;
}

void MovementCore::SetRotationMethod(RotationMethod method) {
    if (method != RotationMethod::Default && method != RotationMethod::ThirdPerson)
        throw std::out_of_range("Unknown rotation method");
    _rotationMethod = method;
}

// The stored angle stays raw; the modifier is applied on each read with the current speed.
float MovementCore::TargetRotationAngle() const { return _modifier.ModifyRotation(_targetRotationAngle, _currentSpeed); }

void MovementCore::SetAgent(MovementCoreAgent& agent) {
    _agent = &agent;
    agent.Initialize(*this);
}

void MovementCore::ForceMove(const engine::Vec3& position, const engine::Quat& rotation) {
    if (_agent) _agent->Teleport(position, rotation);
}

void MovementCore::DoMove() {
    if (!_agent) return;
    const float dt = _agent->FixedDeltaTime();
    CalcDriftValue(dt);
    Rotate(dt);
    Move(dt);
}

void MovementCore::CalcDriftValue(float dt) {
    _driftValueInPreviousUpdate = _driftValue;
    // Below either threshold drift falls back by dt per step; otherwise it grows by the last yaw
    // times dt. A yaw of 3 at dt 0.02 adds 0.06 a step: 0.06, then 0.12, which passes 0.1 and
    // raises DriftStarted.
    if (std::abs(TargetRotationAngle()) < _config.MinAngleDrift || _currentSpeed < _config.MinDriftSpeed)
        _driftValue -= dt * Sign1(_driftValue);
    else
        _driftValue += _currentRotationAngle * dt;
    _driftValue = engine::Clamp(_driftValue, -1.0f, 1.0f);
    float now = std::abs(_driftValue), before = std::abs(_driftValueInPreviousUpdate);
    if (now < 0.1f && before > 0.1f) DriftEnded.Invoke();
    if (now >= 0.1f && before <= 0.1f) DriftStarted.Invoke();
    if (_driftValue != 0) Drifting.Invoke({_driftValue});
}

void MovementCore::Rotate(float dt) {
    engine::Transform& t = _agent->transform();
    if (_rotationMethod == RotationMethod::Default) {
        float cameraYaw = _camera ? _camera->EulerAngles().y : 0.0f;
        // Negated because RotateVectorByYAxis turns the other way: forward input under a camera
        // yaw of 90 becomes (1, 0, 0).
        engine::Vec3 wanted = RotateVectorByYAxis({_input.Horizontal(), 0, _input.Vertical()}, -cameraYaw);
        _targetRotationAngle = engine::SignedAngle(t.Forward(), wanted, engine::vec3::Up);
    } else {
        float h = _input.Horizontal();
        // Cubing softens small deflections: half input asks for 3.875 degrees, full input for 31.
        _targetRotationAngle = h * h * h * 31.0f;
    }
    float target = TargetRotationAngle();
    float maxSpeed = _config.MaxMovementSpeed;
    float speedFactor = maxSpeed > 0 ? engine::Clamp01(_currentSpeed / maxSpeed) : 0.0f;
    // The per-step cap comes first, then the speed share: a 90 degree target at 180 degrees per
    // second and dt 0.02 gives 3.6, or 1.8 at half speed. A standing truck does not turn.
    float yaw = speedFactor * std::min(std::abs(target), _config.MaxRotationSpeed * dt) * Sign0(target);
    _currentRotationAngle = yaw;
    if (yaw != 0) t.Rotate(engine::vec3::Up, yaw, engine::Space::Self);
}

void MovementCore::Move(float dt) {
    float m = glm::length(_input.Direction());
    _speedInPreviousUpdate = _currentSpeed;
    const float maxSpeed = _config.MaxMovementSpeed;
    const float accel = AccelerationRate() * dt;
    // Input below the current speed's share makes this negative, so easing off slows the truck
    // even before braking, which needs zero input.
    float change = engine::Clamp((m * maxSpeed - _currentSpeed) * dt, -accel, accel);
    float braking = m > 0 ? 0.0f : BrakingRate() * dt;
    _currentSpeed =
        engine::Clamp(_currentSpeed + change - braking - std::abs(_driftValue) * _config.DriftBrakingRate * dt, 0.0f, maxSpeed);
    // Judged by the speed before this step: the step that brakes to 0 still raises Moving, and
    // MoveStopped follows on the next one if the speed is still 0.
    if (_speedInPreviousUpdate == 0) {
        if (_currentSpeed == 0) {
            MoveStopped.Invoke();
            return;
        }
        MoveStarted.Invoke();
    }
    Moving.Invoke({_currentSpeed, maxSpeed > 0 ? _currentSpeed / maxSpeed : 0.0f});
    // Drift slides the path off the nose, by 20 degrees at 0.5 and at most 40.
    engine::Vec3 heading = RotateVectorByYAxis(_agent->transform().Forward(), _driftValue * 40.0f);
    _agent->Move(heading * _currentSpeed, dt);
}

}  // namespace game
