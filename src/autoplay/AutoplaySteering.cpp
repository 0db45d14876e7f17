#include "autoplay/AutoplaySteering.h"

#include "engine/ui/InputSystem.h"
#include "truck/UnstickSteering.h"

#include <algorithm>

namespace game {

void SteerTowards(engine::InputSystem& input, UnstickSteering& unstick, engine::Vec3 position, engine::Vec3 waypoint,
                  engine::Vec3 target, bool slowNear, double now) {
    engine::Vec3 to = waypoint - position;
    to.y = 0;
    float distance = glm::length(to);
    if (distance < 0.01f) {
        input.SetJoystick({0, 0}, true);
        return;
    }
    engine::Vec2 dir(to.x / distance, to.z / distance);
    // Stuck is judged against where the drive ends: a waypoint a step away (a path corner at a
    // wall the truck is pressed against) must not keep it from backing off.
    const float targetDistance = glm::length(engine::Vec2(target.x - position.x, target.z - position.z));
    dir = unstick.Apply(dir, position, std::max(distance, targetDistance), now);
    bool final = targetDistance < distance + 0.5f;
    float magnitude = slowNear && final ? std::clamp(distance / 6.0f, 0.35f, 1.0f) : 1.0f;
    input.SetJoystick(dir * magnitude, true);
}

}  // namespace game
