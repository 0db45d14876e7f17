// How the autoplay drivers push the stick when the truck does not move.
#include "autoplay/AutoplaySteering.h"

#include "engine/scene/World.h"
#include "engine/ui/InputSystem.h"
#include "truck/UnstickSteering.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(AutoplaySteering, AWedgedTruckBacksOffWhileItsDriveStillEndsFarAway) {
    // The truck stands still at the origin pressing north at a waypoint 2.5 m ahead; the drive
    // ends where `target` is.
    struct Case {
        const char* what;
        engine::Vec3 target;
        bool backsOff;
    };
    const Case cases[] = {
        {"a path corner at a wall, the exchanger 8 m on", {6, 0, 6}, true},
        {"the drive ends at the waypoint: nothing to back off from", {0, 0, 2.5f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::World world;
        engine::InputSystem& input = engine::InputSystem::Of(world);
        UnstickSteering unstick{1.0};
        const engine::Vec3 still{0, 0, 0};
        const engine::Vec3 waypoint{0, 0, 2.5f};
        for (double now : {0.0, 1.0, 2.0}) {
            SteerTowards(input, unstick, still, waypoint, c.target, false, now);
            EXPECT_NEAR(input.Direction().y, 1.0f, 1e-4f) << "straight at the waypoint at first";
        }
        SteerTowards(input, unstick, still, waypoint, c.target, false, 2.5);  // two seconds without moving
        const engine::Vec2 dir = input.Direction();
        if (c.backsOff) {
            EXPECT_NEAR(dir.y, 0.0f, 1e-4f);
            EXPECT_NEAR(std::abs(dir.x), 1.0f, 1e-4f) << "sideways";
        } else {
            EXPECT_NEAR(dir.y, 1.0f, 1e-4f);
        }
    }
}

}  // namespace
}  // namespace game
