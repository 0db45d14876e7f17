/*
 * Derives speed, start and stop events and the turn angle from how far the transform moved since
 * the last step. DoMove has to run once per fixed step, because it divides the distance by that
 * step's length. Only ForceMove places the bot.
 */
#include "bots/BotFakeMovementCore.h"

#include "engine/physics/NavMeshAgent.h"
#include "engine/scene/Transform.h"
#include "truck/MovementCoreAgent.h"

namespace game {

// The configured speed divides the current one in DoMove, so zero or less is replaced by 1.
BotFakeMovementCore::BotFakeMovementCore(engine::NavMeshAgent& navMeshAgent, engine::Transform& transform, float configuredSpeed)
    : _navMeshAgent(navMeshAgent),
      _transform(transform),
      _configuredSpeed(configuredSpeed > 0 ? configuredSpeed : 1.0f),
      _prevFramePosition(transform.Position()) {}

void BotFakeMovementCore::DoMove() {
    float dt = _agent ? _agent->FixedDeltaTime() : 0.02f;
    engine::Vec3 position = _transform.Position();
    // For example, 0.1 m in a step of 0.02 s gives 5 m/s.
    _currentSpeed = dt > 0 ? engine::Distance(position, _prevFramePosition) / dt : 0.0f;
    if (_speedInPreviousUpdate > 0 && _currentSpeed == 0)
        MoveStopped.Invoke();
    else if (_speedInPreviousUpdate == 0 && _currentSpeed > 0)
        MoveStarted.Invoke();
    else if (_speedInPreviousUpdate > 0 && _currentSpeed > 0)
        Moving.Invoke({_currentSpeed, _currentSpeed / _configuredSpeed});
    _prevFramePosition = position;
    _speedInPreviousUpdate = _currentSpeed;

    // The first corner is where the agent stands; the second is where it turns to next.
    _targetRotationAngle = 0;
    std::vector<engine::Vec3> corners = _navMeshAgent.PathCorners();
    if (corners.size() > 1) {
        engine::Vec3 to = corners[1] - position;
        to.y = 0;
        engine::Vec3 forward = _transform.Forward();
        forward.y = 0;
        // A vector this short has no usable direction, so the angle stays 0.
        if (engine::SqrMagnitude(to) > 1e-6f && engine::SqrMagnitude(forward) > 1e-6f)
            _targetRotationAngle = engine::SignedAngle(forward, to, engine::vec3::Up);
    }
}

void BotFakeMovementCore::ForceMove(const engine::Vec3& position, const engine::Quat& rotation) {
    if (!_navMeshAgent.Warp(position)) _transform.SetPosition(position);
    _transform.SetRotation(rotation);
    // Without this the next DoMove would take the jump for driving: 10 m in 0.02 s would read as
    // 500 m/s.
    _prevFramePosition = position;
}

}  // namespace game
