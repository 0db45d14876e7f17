/*
 * Drives a truck-sized character body through small scenes of boxes and a ramp, and checks where
 * it ends up. The driver component hands its velocity to the body on each fixed step, so a test
 * sets the velocity, runs frames and reads the position. Expected positions follow from the scene:
 * a wall's near face minus the body's radius of 1.
 */
#include "PhysicsTestUtil.h"

#include "engine/physics/MeshCollider.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace physics_test;

TEST(CharacterBodyTest, NeverPassesThroughAWallAtTopSpeed) {
    for (float thickness : {0.1f, 1.0f}) {
        SCOPED_TRACE(thickness);
        World w;
        Ground(w);
        Box(w, "Wall", {10, 1.5f, 0}, {thickness, 3, 40});
        GameObject& truck = Truck(w, {0, 0, 0});
        truck.GetComponent<Driver>()->velocity = {40, 0, 0};
        for (int i = 0; i < 120; ++i) {
            w.RunFrames(1);
            // At 40 units/s a frame covers about 0.67 units, far more than the thin wall's 0.1, so
            // a plain overlap test could miss it. The centre must stay a radius before the near
            // face, with 0.01 of slack: x < 8.96 for the thin wall. Checking on each frame also
            // catches a brief dip into the wall.
            ASSERT_LT(truck.transform().Position().x, 10 - thickness / 2 - 0.99f);
        }
        EXPECT_TRUE(truck.GetComponent<CharacterBody>()->IsGrounded());
        EXPECT_TRUE(Any(truck.GetComponent<CharacterBody>()->LastFlags(), CollisionFlags::Sides));
    }
}

TEST(CharacterBodyTest, SlidesAlongAWallDrivenIntoAtAnAngle) {
    World w;
    Ground(w);
    Box(w, "Wall", {5, 1.5f, 0}, {1, 3, 200});
    GameObject& truck = Truck(w, {0, 0, 0});
    truck.GetComponent<Driver>()->velocity = Vec3(30, 0, 30);
    w.RunFrames(120);
    Vec3 p = truck.transform().Position();
    // The near face is at 5 - 0.5 = 4.5, and a radius of 1 puts the centre at 3.5. The lower bound
    // shows that the body stays close to the wall.
    EXPECT_LT(p.x, 3.5f);
    EXPECT_GT(p.x, 3.4f);
    EXPECT_GT(p.z, 40.0f);  // kept moving along the wall
    EXPECT_NEAR(p.y, 0.0f, 0.05f);
}

TEST(CharacterBodyTest, StepsOverBumpsAndStandsStillOnUnevenGround) {
    World w;
    Ground(w);
    // Bumps lower than the step offset, then a kerb too high to step on.
    for (int i = 0; i < 5; ++i) Box(w, "Bump", {4.0f + 3 * i, 0.1f, 0}, {0.6f, 0.2f, 10});
    Box(w, "Kerb", {25, 0.5f, 0}, {1, 1, 10});
    // A shallow ramp of triangles to stand on.
    GameObject& ramp = w.CreateObject("Ramp");
    // The ramp climbs 1.5 units over 10, so at x = -15 its surface is at 0.75, the height expected
    // after the teleport.
    ramp.AddComponent<MeshCollider>(std::vector<Vec3>{{-10, 0, -20}, {-10, 0, -10}, {-20, 1.5f, -10}, {-20, 1.5f, -20}},
                                    std::vector<int>{0, 1, 2, 0, 2, 3});
    GameObject& truck = Truck(w, {0, 0, 0});
    auto* body = truck.GetComponent<CharacterBody>();
    truck.GetComponent<Driver>()->velocity = {15, 0, 0};
    w.RunFrames(120);
    // Unhindered, 2 s at 15 units/s would reach x = 30, so stopping here is the kerb's doing.
    EXPECT_NEAR(truck.transform().Position().x, 25 - 0.5f - 1.0f, 0.1f);  // over the bumps, stopped by the kerb
    EXPECT_LT(truck.transform().Position().y, 0.3f);

    // Starts above the ramp so that the body has to fall and land on the triangles by itself.
    body->Teleport({-15, 2, -15});
    truck.GetComponent<Driver>()->velocity = {0, 0, 0};
    w.RunFrames(60);
    ASSERT_TRUE(body->IsGrounded());
    float y = truck.transform().Position().y;
    EXPECT_NEAR(y, 0.75f, 0.1f);
    for (int i = 0; i < 100; ++i) {
        w.RunFrames(1);
        ASSERT_NEAR(truck.transform().Position().y, y, 1e-3f);  // no sinking, no jitter
        ASSERT_TRUE(body->IsGrounded());
    }
}

TEST(CharacterBodyTest, FallsUnderGravityAndMovesByDisplacementWithout) {
    World w;
    Ground(w);
    GameObject& truck = Truck(w, {0, 10, 0});
    auto* body = truck.GetComponent<CharacterBody>();
    w.RunFrames(30);  // 0.5 s of fall: about 1.2 units
    EXPECT_LT(truck.transform().Position().y, 9.0f);
    EXPECT_FALSE(body->IsGrounded());
    w.RunFrames(120);
    EXPECT_TRUE(body->IsGrounded());
    EXPECT_NEAR(truck.transform().Position().y, 0.0f, 0.05f);
    truck.GetComponent<Driver>()->SetEnabled(false);
    // The displacement applies at once: no frame runs before the checks, so gravity has no say in
    // the result.
    body->MoveBy({0, 3, 2});
    EXPECT_NEAR(truck.transform().Position().y, 3.0f, 0.05f);
    EXPECT_NEAR(truck.transform().Position().z, 2.0f, 0.05f);
}
