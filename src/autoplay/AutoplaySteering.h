#pragma once
// SteerTowards: how both autoplay drivers push the stick: straight at the next waypoint on the
// ground, backing off sideways when stuck, and easing off on the last leg to a piece of trash so
// the truck does not overshoot it.
#include "engine/base/Math.h"

namespace engine {
class InputSystem;
}  // namespace engine

namespace game {

class UnstickSteering;

// `waypoint` is where to head now, `target` where the drive ends (the same point without
// waypoints); `slowNear` eases off once the waypoint is the target. `now` is game time in seconds.
void SteerTowards(engine::InputSystem& input, UnstickSteering& unstick, engine::Vec3 position, engine::Vec3 waypoint,
                  engine::Vec3 target, bool slowNear, double now);

}  // namespace game
