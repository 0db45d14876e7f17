/*
 * Packs the icy ground's three formulas into a modifier for driving code to call.
 */
#include "world/GlacierLocation.h"

#include "engine/scene/World.h"

#include <cmath>

namespace game {

float GlacierLocation::ModifyRotation(float angle, float speed, double realTimeSinceStartup) {
    if (speed <= 0.0f) return angle;
    // At angle 10 and t = 0.785 s the sine is about 1, giving about 40; a full swing takes about
    // 3.14 s.
    return angle + WobbleAmplitude * static_cast<float>(std::sin(2.0 * realTimeSinceStartup));
}

MovementCoreModifier GlacierLocation::GetMovementCoreModifier() {
    MovementCoreModifier m;
    engine::World* world = &GetWorld();
    // The clock is read at each call, so the world must outlive the modifier.
    m.ModifyRotation = [world](float angle, float speed) {
        return ModifyRotation(angle, speed, world->GetTime().realtimeSinceStartup);
    };
    m.ModifyAcceleration = [](float rate) { return ModifyAcceleration(rate); };
    m.ModifyBrakingRate = [](float rate) { return ModifyBrakingRate(rate); };
    return m;
}

}  // namespace game
