#include "world/GlacierLocation.h"

#include <cmath>

namespace game {

float GlacierLocation::ModifyRotation(float angle, float speed, double realTimeSinceStartup) {
    if (speed <= 0.0f) return angle;
    return angle + WobbleAmplitude * static_cast<float>(std::sin(2.0 * realTimeSinceStartup));
}

}  // namespace game
