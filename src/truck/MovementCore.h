#pragma once
// MovementCore: the arcade driving core: accelerates, brakes and drifts, turns the truck toward
// the joystick as seen from the camera, and moves the truck's body every physics step.
#include "truck/IMovementCore.h"
#include "truck/IPlayerInputService.h"
#include "truck/MovementCoreConfig.h"
#include "truck/UpgradeableTruckModule.h"

namespace engine {
class Transform;
}

namespace game {

class MovementCore final : public UpgradeableTruckModule, public IMovementCore {
public:
    enum class RotationMethod : int { Default = 0, ThirdPerson = 1 };

    // The config is shared and its maximum speed follows upgrades; camera may be null (yaw 0).
    MovementCore(MovementCoreConfig& config, const IPlayerInputService& input, const engine::Transform* camera);

    void UpdateCharacteristicsValue(TruckCharacteristicType type) override;
    void SetMaxSpeed(float value);
    void SetRotationMethod(RotationMethod method);
    void SetCamera(const engine::Transform* camera) { _camera = camera; }

    float CurrentSpeed() const override { return _currentSpeed; }
    float TargetRotationAngle() const override;
    MovementCoreAgent* CurrentAgent() const override { return _agent; }
    void SetAgent(MovementCoreAgent& agent) override;
    // The wrecked truck's agent is going away: nothing moves until the next SetAgent.
    void ReleaseAgent() override { _agent = nullptr; }
    void SetModifier(MovementCoreModifier modifier) override { _modifier = std::move(modifier); }
    void DoMove() override;
    void ForceMove(const engine::Vec3& position, const engine::Quat& rotation) override;

    float AccelerationRate() const { return _modifier.ModifyAcceleration(_config.AccelerationRate); }
    float BrakingRate() const { return _modifier.ModifyBrakingRate(_config.BrakingRate); }
    float DriftValue() const { return _driftValue; }
    const MovementCoreConfig& Config() const { return _config; }

    // v rotated about the vertical axis with sine and cosine rounded to 2 decimals (halves to
    // even): directions snap slightly, as the game's feel was tuned with.
    static engine::Vec3 RotateVectorByYAxis(const engine::Vec3& v, float angle);

private:
    void CalcDriftValue(float dt);
    void Rotate(float dt);
    void Move(float dt);

    MovementCoreConfig& _config;
    const IPlayerInputService& _input;
    const engine::Transform* _camera;
    MovementCoreAgent* _agent = nullptr;
    MovementCoreModifier _modifier;
    RotationMethod _rotationMethod = RotationMethod::Default;
    float _currentSpeed = 0;
    float _speedInPreviousUpdate = 0;
    float _currentRotationAngle = 0;
    float _targetRotationAngle = 0;
    float _driftValue = 0;
    float _driftValueInPreviousUpdate = 0;
};

}  // namespace game
