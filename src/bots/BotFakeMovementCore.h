#pragma once
// BotFakeMovementCore: a bot's movement core: the navigation agent drives the bot; this only
// reports what the agent did each physics step (speed, start and stop, where the path turns), so
// the truck model's wheels and roll follow the bot as they follow the player.
#include "truck/IMovementCore.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine

namespace game {

class BotFakeMovementCore final : public IMovementCore {
public:
    BotFakeMovementCore(engine::NavMeshAgent& navMeshAgent, engine::Transform& transform, float configuredSpeed);

    float CurrentSpeed() const override { return _currentSpeed; }
    float TargetRotationAngle() const override { return _targetRotationAngle; }
    MovementCoreAgent* CurrentAgent() const override { return _agent; }
    void SetAgent(MovementCoreAgent& agent) override { _agent = &agent; }
    // Ground effects of locations do not apply to bots.
    void SetModifier(MovementCoreModifier) override {}
    void DoMove() override;
    void ForceMove(const engine::Vec3& position, const engine::Quat& rotation) override;

private:
    engine::NavMeshAgent& _navMeshAgent;
    engine::Transform& _transform;
    float _configuredSpeed;
    MovementCoreAgent* _agent = nullptr;
    engine::Vec3 _prevFramePosition;
    float _speedInPreviousUpdate = 0;
    float _currentSpeed = 0;
    float _targetRotationAngle = 0;
};

}  // namespace game
