#pragma once
// MovementCoreModifier: what a location may change about driving (identity by default).
#include <functional>

namespace game {

struct MovementCoreModifier {
    std::function<float(float angle, float speed)> ModifyRotation = [](float angle, float) { return angle; };
    std::function<float(float rate)> ModifyAcceleration = [](float rate) { return rate; };
    std::function<float(float rate)> ModifyBrakingRate = [](float rate) { return rate; };
};

}  // namespace game
