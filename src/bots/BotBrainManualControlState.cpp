/*
 * Steers the bot toward a transform supplied by the caller and reports arrival once.
 * SetDestination stores the order; each Update measures the distance and hands the agent the
 * target's current position again, so a moving target is followed.
 */
#include "bots/BotBrainManualControlState.h"

#include "engine/physics/NavMeshAgent.h"
#include "engine/scene/Transform.h"
#include "truck/MovementCoreAgent.h"

namespace game {

void BotBrainManualControlState::SetDestination(engine::Transform* target, float callbackDistance,
                                                std::function<void()> callback) {
    _targetTransform = target;
    _callbackDistance = callbackDistance;
    _destinationReachedCallback = std::move(callback);
    _hasTarget = target != nullptr;
}

void BotBrainManualControlState::Update() {
    if (!_hasTarget || !_targetTransform) return;
    engine::Vec3 body =
        Buffer.MovementCoreAgent ? Buffer.MovementCoreAgent->CurrentPosition() : Buffer.NavMeshAgent->transform().Position();
    engine::Vec3 target = _targetTransform->Position();
    if (engine::Distance(body, target) < _callbackDistance) {
        // The order is cleared before the callback runs, so a callback that calls SetDestination
        // keeps its new target.
        _hasTarget = false;
        auto callback = std::move(_destinationReachedCallback);
        _destinationReachedCallback = nullptr;
        if (callback) callback();
        return;
    }
    Buffer.NavMeshAgent->SetDestination(target);
}

}  // namespace game
