#pragma once
// WheelsAnimator: steers the front wheels toward the core's target angle (rear turning wheels the
// other way, so a long truck turns tighter) and spins every wheel with the truck's speed.
#include "engine/scene/Component.h"

#include <vector>

namespace game {

class MovementCoreAgent;

class WheelsAnimator final : public engine::Component {
public:
    static constexpr float DEGREES_PER_CIRCLE = 360;

    // pivot: turned for steering; spinner: turned about its axle (its local Y, the cylinder's axis).
    void AddFrontWheel(engine::Transform& pivot, engine::Transform& spinner) { _front.push_back({&pivot, &spinner}); }
    void AddRearWheel(engine::Transform& pivot, engine::Transform& spinner) { _rear.push_back({&pivot, &spinner}); }
    void AddRearTurningWheel(engine::Transform& pivot, engine::Transform& spinner) { _rearTurning.push_back({&pivot, &spinner}); }
    void SetGeometry(float wheelsRadius, float maxSteeringAngle, float steeringSpeed) {
        _wheelsRadius = wheelsRadius;
        _maxSteeringAngle = maxSteeringAngle;
        _steeringSpeed = steeringSpeed;
    }
    void Initialize(MovementCoreAgent& agent) { _agent = &agent; }
    void Start() override;
    void FixedUpdate() override;
    float CurrentSteering() const { return _currentSteering; }

private:
    struct Wheel {
        engine::Transform* pivot;
        engine::Transform* spinner;
    };
    std::vector<Wheel> _front, _rear, _rearTurning;
    MovementCoreAgent* _agent = nullptr;
    float _wheelsRadius = 0.5f;
    float _maxSteeringAngle = 30;
    float _steeringSpeed = 120;
    float _currentSteering = 0;
};

}  // namespace game
