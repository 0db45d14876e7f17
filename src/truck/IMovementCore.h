#pragma once
// IMovementCore: turns steering input into the truck's motion every physics step.
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "truck/MovementCoreModifier.h"
#include "truck/MovingEventArgs.h"

namespace game {

class MovementCoreAgent;

class IMovementCore {
public:
    virtual ~IMovementCore() = default;

    engine::Event<> MoveStarted;
    engine::Event<> MoveStopped;
    engine::Event<MovingEventArgs> Moving;
    engine::Event<> DriftStarted;
    engine::Event<> DriftEnded;
    engine::Event<DriftingEventArgs> Drifting;

    virtual float CurrentSpeed() const = 0;
    virtual float TargetRotationAngle() const = 0;  // degrees
    virtual MovementCoreAgent* CurrentAgent() const = 0;
    virtual void SetAgent(MovementCoreAgent& agent) = 0;
    // Forgets the agent (its truck is going away); nothing moves until the next SetAgent.
    virtual void ReleaseAgent() {}
    virtual void SetModifier(MovementCoreModifier modifier) = 0;
    virtual void DoMove() = 0;
    virtual void ForceMove(const engine::Vec3& position, const engine::Quat& rotation) = 0;
};

}  // namespace game
