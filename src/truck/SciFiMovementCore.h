#pragma once
// SciFiMovementCore: the hover truck's core: glides in the joystick direction in world axes,
// faces where it goes, and turns to the trash it is collecting when the player lets go.
#include "truck/IMovementCore.h"
#include "truck/IPlayerInputService.h"
#include "truck/SciFiMovementCoreConfig.h"
#include "truck/UpgradeableTruckModule.h"

namespace engine {
class Transform;
}

namespace game {

class TrashCollector;

class SciFiMovementCore final : public UpgradeableTruckModule, public IMovementCore {
public:
    // camera may be null: the joystick then maps to world axes (x to +X, y to +Z).
    SciFiMovementCore(SciFiMovementCoreConfig& config, const IPlayerInputService& input, const engine::Transform* camera,
                      const TrashCollector& collector);

    void UpdateCharacteristicsValue(TruckCharacteristicType type) override;
    void SetMaxSpeed(float value);

    float CurrentSpeed() const override;
    float TargetRotationAngle() const override { return 0; }
    MovementCoreAgent* CurrentAgent() const override { return _agent; }
    void SetAgent(MovementCoreAgent& agent) override;
    void ReleaseAgent() override { _agent = nullptr; }
    void SetModifier(MovementCoreModifier) override {}
    void DoMove() override;
    void ForceMove(const engine::Vec3& position, const engine::Quat& rotation) override;

    const engine::Vec3& Velocity() const { return _currentSpeed; }
    const SciFiMovementCoreConfig& Config() const { return _config; }

private:
    void Rotate();
    void Move(float dt);

    SciFiMovementCoreConfig& _config;
    const IPlayerInputService& _input;
    const engine::Transform* _camera;
    const TrashCollector& _collector;
    MovementCoreAgent* _agent = nullptr;
    float _speedInPreviousUpdate = 0;
    engine::Vec3 _currentSpeed{0, 0, 0};  // velocity, units per second
};

}  // namespace game
