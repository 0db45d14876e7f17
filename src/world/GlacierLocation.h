#pragma once
// GlacierLocation: the icy location; its ground makes the truck's heading wobble, accelerate
// slowly and brake badly.
#include "world/GameLocation.h"

namespace game {

class GlacierLocation : public GameLocation {
public:
    static constexpr float WobbleAmplitude = 30.0f;  // added to the steering angle, same unit
    static constexpr float AccelerationFactor = 0.5f;
    static constexpr float BrakingFactor = 0.3f;

    GlacierLocation() { SetType(LocationType::GLACIER); }
    explicit GlacierLocation(int levelForOpen) : GameLocation(LocationType::GLACIER, levelForOpen) {}

    // angle + 30 × sin(2 × t) while moving (t: real seconds since start); unchanged at speed ≤ 0.
    static float ModifyRotation(float angle, float speed, double realTimeSinceStartup);
    static float ModifyAcceleration(float rate) { return rate * AccelerationFactor; }
    static float ModifyBrakingRate(float rate) { return rate * BrakingFactor; }

    // The skid on ice: the three formulas above, on the world's real time.
    MovementCoreModifier GetMovementCoreModifier() override;
};

}  // namespace game
