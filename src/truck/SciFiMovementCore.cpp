/*
 * Turns joystick input into the hover truck's heading and velocity. Each DoMove first turns the
 * agent's transform in Rotate, then updates _currentSpeed in Move, raises the movement events and
 * shifts the body or the transform. The two are independent: the truck glides along its velocity
 * whichever way it faces. Nothing moves until SetAgent has bound an agent. The config is held by
 * reference, and SetMaxSpeed writes the upgraded speed into it.
 */
#include "truck/SciFiMovementCore.h"

#include "engine/physics/CharacterBody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "trash/Trash.h"
#include "truck/MovementCoreAgent.h"
#include "truck/TrashCollector.h"

#include <cmath>
#include <stdexcept>

namespace game {

namespace {
// The yaw-only rotation looking along `direction`; false when it has no horizontal part.
bool YawLooking(const engine::Vec3& direction, engine::Quat& out) {
    if (direction.x * direction.x + direction.z * direction.z < 1e-12f) return false;
    // Yaw is measured from +Z towards +X in degrees, so a direction of (1, 0, 0) gives 90.
    float yaw = std::atan2(direction.x, direction.z) * 57.29578f;
    out = engine::QuatFromEuler({0, yaw, 0});
    return true;
}

engine::Quat NLerp(engine::Quat a, engine::Quat b, float t) {
    // A quaternion and its negative are the same rotation; flipping the sign makes the blend take
    // the shorter way round.
    if (glm::dot(a, b) < 0) b = -b;
    engine::Quat q(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
    return glm::normalize(q);
}
}  // namespace

SciFiMovementCore::SciFiMovementCore(SciFiMovementCoreConfig& config, const IPlayerInputService& input,
                                     const engine::Transform* camera, const TrashCollector& collector)
    : _config(config), _input(input), _camera(camera), _collector(collector) {}

void SciFiMovementCore::UpdateCharacteristicsValue(TruckCharacteristicType) {
    if (_manager) SetMaxSpeed(_manager->GetValue(TruckCharacteristicType::MAX_SPEED, true));
}

void SciFiMovementCore::SetMaxSpeed(float value) {
    if (value < 0) throw std::out_of_range("Value can`t be less zero");
    _config.MaxMovementSpeed = value;
}

float SciFiMovementCore::CurrentSpeed() const { return glm::length(_currentSpeed); }

void SciFiMovementCore::SetAgent(MovementCoreAgent& agent) {
    _agent = &agent;
    agent.Initialize(*this);
}

// The velocity is not reset here, so the next DoMove carries on from it.
void SciFiMovementCore::ForceMove(const engine::Vec3& position, const engine::Quat& rotation) {
    if (_agent) _agent->Teleport(position, rotation);
}

void SciFiMovementCore::DoMove() {
    if (!_agent) return;
    Rotate();
    Move(_agent->FixedDeltaTime());
}

void SciFiMovementCore::Rotate() {
    engine::Transform& t = _agent->Transform();
    const engine::Vec2 dir = _input.Direction();
    const float magnitude = glm::length(dir);
    // Starts as the current rotation, so when no branch applies or YawLooking finds no horizontal
    // direction, the truck keeps its heading.
    engine::Quat required = t.Rotation();
    if (magnitude < _config.JoystickMagnitudeTrashHold && _collector.IsCollecting()) {
        engine::Vec3 sum{0, 0, 0};
        for (const Trash* trash : _collector.CurrentlyBeingCollecting()) sum += trash->Transform().Position();
        engine::Vec3 average = sum / static_cast<float>(_collector.CurrentlyBeingCollecting().size());
        YawLooking(average - t.Position(), required);
    } else if (magnitude * magnitude >= 1e-10f) {
        engine::Vec3 world = _camera ? _camera->TransformDirection({dir.x, dir.y, 0}) : engine::Vec3(dir.x, 0, dir.y);
        YawLooking(world, required);
    }
    // Clamped so a long frame cannot turn past the required heading: at speed 8 a frame of 0.05 s
    // covers 0.4 of the blend, and 0.125 s or more covers all of it.
    const float factor = std::clamp(_config.RotationSpeed * _agent->GetTime().deltaTime, 0.0f, 1.0f);
    t.SetRotation(NLerp(t.Rotation(), required, factor));
}

void SciFiMovementCore::Move(float dt) {
    const float max = _config.MaxMovementSpeed;
    _speedInPreviousUpdate = glm::length(_currentSpeed);
    const float h = _input.Horizontal(), v = _input.Vertical();
    const engine::Vec3 target(h * max, 0, v * max);
    // Input pointing along the current velocity takes the acceleration rate; released, opposing or
    // sideways input, and a start from rest, take the braking rate.
    const float rate = h * _currentSpeed.x + v * _currentSpeed.z > 0 ? _config.AccelerationRate : _config.BrakingRate;
    engine::Vec3 delta = target - _currentSpeed;
    const float length = glm::length(delta);
    if (length > rate && length > 0) delta *= rate / length;
    // With a maximum of 22, a rate of 80 and a dt of 0.02 the share is about 0.073, so full input
    // from rest adds 1.6 units per second in the first step. A zero maximum would divide by zero,
    // so the whole capped gap is closed at once.
    const float share = max > 0 ? std::clamp(rate / max * dt, 0.0f, 1.0f) : 1.0f;
    _currentSpeed += delta * share;
    // Closing a share of the gap approaches zero without reaching it; the snap gives the exact
    // zero that MoveStopped needs.
    if (glm::length(_currentSpeed) < 0.05f && target == engine::Vec3(0, 0, 0)) _currentSpeed = {0, 0, 0};

    const float now = glm::length(_currentSpeed);
    if (_speedInPreviousUpdate > 0 && now == 0)
        MoveStopped.Invoke();
    else if (_speedInPreviousUpdate == 0 && now > 0)
        MoveStarted.Invoke();
    else if (_speedInPreviousUpdate > 0 && now > 0)
        Moving.Invoke({now, max > 0 ? now / max : 0});

    _currentSpeed.y = 0;
    const engine::Vec3 step(_currentSpeed.x * dt, 0, _currentSpeed.z * dt);
    if (engine::CharacterBody* body = _agent->Body(); body && body->IsRegistered())
        body->MoveBy(step);
    else
        _agent->Transform().SetPosition(_agent->Transform().Position() + step);
}

}  // namespace game
