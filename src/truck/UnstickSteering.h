#pragma once
// UnstickSteering: the autoplay drivers' stuck detection — a truck that moved under a metre in
// two seconds while its goal is still away backs off sideways for a while, alternating sides.
#include "engine/base/Math.h"

namespace game {

class UnstickSteering {
public:
    explicit UnstickSteering(double unstickSeconds) : _unstickSeconds(unstickSeconds) {}

    // `dir` is the unit direction to the goal on the ground; returns the direction to steer.
    engine::Vec2 Apply(engine::Vec2 dir, engine::Vec3 position, float distanceToGoal, double now) {
        if (now - _checkTime > 2.0) {
            if (glm::length(position - _checkPosition) < 1.0f && distanceToGoal > 3.0f) {
                _unstickUntil = now + _unstickSeconds;
                _unstickSide = -_unstickSide;
            }
            _checkPosition = position;
            _checkTime = now;
        }
        return now < _unstickUntil ? engine::Vec2(-dir.y, dir.x) * _unstickSide : dir;
    }

private:
    double _unstickSeconds;
    engine::Vec3 _checkPosition{0, 0, 0};  // where the truck was when the current check began
    double _checkTime = 0;
    double _unstickUntil = 0;
    float _unstickSide = 1;
};

}  // namespace game
