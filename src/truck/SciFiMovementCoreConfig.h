#pragma once
// SciFiMovementCoreConfig: the hover truck's tuning (authored values; its maximum speed follows
// the MAX_SPEED characteristic like the arcade core's).
namespace game {

struct SciFiMovementCoreConfig {
    float MaxMovementSpeed = 0;  // units per second
    float AccelerationRate = 0;  // units per second, applied as a share of the gap per step
    float BrakingRate = 0;
    float JoystickMagnitudeTrashHold = 0;  // 0..1: below it, a collecting truck faces its trash
    float RotationSpeed = 0;               // share of the turn per second

    // The game's hover truck.
    static SciFiMovementCoreConfig Default() { return {22, 60, 80, 0.2f, 8}; }
};

}  // namespace game
