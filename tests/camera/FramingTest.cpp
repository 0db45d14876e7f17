// The camera frames the truck below the middle of the screen, and world buttons slide clear of it.
#include "camera/CameraController.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderScene.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "world/TruckClearance.h"

#include <gtest/gtest.h>

using namespace game;
using engine::Vec2;
using engine::Vec3;

// With the camera placed at the truck plus RestingOffset, then moved back along its view by the
// lens distance, the truck must project to the middle of the width and to screenY of the height.
// screenY counts down from the top while screen points count up from the bottom, hence the 1 -
// y/960: a share of 0.62 means y = 0.38 * 960 = 364.8.
TEST(CameraFraming, TheRestingOffsetPutsTheTruckAtItsShareOfTheHeightForAnyLens) {
    engine::World world;
    engine::RenderScene::Of(world).SetViewportSize({540, 960});
    auto& vcam = world.CreateObject("V").AddComponent<engine::VirtualCamera>();
    auto& cam = world.CreateObject("C").AddComponent<engine::Camera>();
    struct Lens {
        float pitch, yaw, fov, distance, screenY;
    };
    for (const Lens& l : {Lens{46, 0, 50, 50, 0.62f}, Lens{46, 0, 50, 61, 0.62f}, Lens{60, 30, 40, 35, 0.7f},
                          Lens{46, 0, 50, 50, 0.5f}, Lens{50, 0, 60, 40, 0.35f}}) {
        vcam.SetFramingEuler({l.pitch, l.yaw, 0});
        vcam.SetFieldOfView(l.fov);
        vcam.SetCameraDistance(l.distance);
        // RestingOffset works from the virtual camera and the projection from the real one, so
        // both need the same field of view.
        cam.SetFieldOfView(l.fov);
        const Vec3 truck(12, 0, -7);
        const Vec3 offset = CameraController::RestingOffset(vcam, l.screenY);
        // The offset slides the aim point level with the ground, keeping the truck's height.
        EXPECT_NEAR(offset.y, 0.0f, 1e-5f);
        // Placed as the framing body places it: back from the truck plus the offset.
        const engine::Quat rotation = engine::QuatFromEuler(vcam.FramingEuler());
        cam.transform().SetRotation(rotation);
        cam.transform().SetPosition(truck + offset - (rotation * engine::vec3::Forward) * l.distance);
        const Vec3 s = cam.WorldToScreenPoint(truck);
        EXPECT_NEAR(s.x, 270.0f, 0.5f) << l.pitch << " " << l.yaw;
        EXPECT_NEAR(1.0f - s.y / 960.0f, l.screenY, 1e-3f) << l.pitch << " " << l.fov << " " << l.screenY;
    }
}

TEST(TruckClearance, AnElementOverTheTruckSlidesToTheNearerSideThatStaysOnScreen) {
    const Vec2 tlo(200, 500), thi(300, 600);  // the truck's box
    // previous is the side taken last time, 1 for right and -1 for left; want is the sideways
    // shift.
    struct Case {
        const char* what;
        Vec2 lo, hi;
        float previous, want;
    };
    const float m = 10;
    // Clearing to the right takes 300 + 10 - lo.x and to the left 200 - 10 - hi.x. For the element
    // at 5..230 the left shift of -40 would start it at -35, off the screen, so it goes right by
    // 305 and ends at 535 of 540.
    for (const Case& c : {
             Case{"apart", {320, 500}, {420, 560}, 0, 0},
             Case{"above it", {200, 620}, {300, 700}, 0, 0},
             Case{"mostly right", {260, 520}, {400, 580}, 0, 300 + m - 260},
             Case{"mostly left", {100, 520}, {240, 580}, 0, 200 - m - 240},
             Case{"left would leave the screen", {5, 520}, {230, 580}, 0, 300 + m - 5},
             Case{"centred, keeps its side", {230, 520}, {280, 580}, 1, 300 + m - 230},
             Case{"centred, keeps the left", {220, 520}, {270, 580}, -1, 200 - m - 270},
             Case{"within the margin", {305, 500}, {400, 560}, 0, 300 + m - 305},
         })
        EXPECT_FLOAT_EQ(TruckClearance::ShiftClear(c.lo, c.hi, tlo, thi, 540, m, c.previous), c.want) << c.what;
}
