// The sphere-box contact in closed form against Bullet's general convex solver, and pairs of
// resting bodies: skipped by the narrow phase, yet every enter and exit still reported.
#include "PhysicsTestUtil.h"

#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereBoxCollision.h"
#include "engine/physics/SphereCollider.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <gtest/gtest.h>

using namespace engine;
using namespace physics_test;

TEST(SphereBoxCollision, MatchesTheConvexSolverOutsideOnEdgesCornersAndInside) {
    struct Case {
        const char* what;
        btVector3 sphere;
        float radius;
        btVector3 half;
        btQuaternion rotation;
    };
    const btQuaternion none = btQuaternion::getIdentity();
    const btQuaternion turned(btVector3(0.3f, 1, 0.2f).normalized(), 0.7f);
    const Case cases[] = {
        {"apart above a face", {0, 2.5f, 0}, 0.7f, {1, 1, 1}, none},
        {"touching a face", {0.2f, 1.69f, -0.3f}, 0.7f, {1, 1, 1}, none},
        {"off an edge", {1.4f, 1.3f, 0}, 0.7f, {1, 1, 1}, none},
        {"off a corner", {1.3f, 1.3f, 1.3f}, 0.5f, {1, 1, 1}, none},
        {"sunk into a face", {0, 1.2f, 0}, 0.7f, {5, 1, 5}, none},
        {"centre inside", {0.1f, 0.8f, 0.2f}, 0.7f, {3, 1, 2}, none},
        {"turned box, near an edge", {1.9f, 1.1f, 0.4f}, 0.6f, {1.5f, 0.5f, 1}, turned},
        {"flat wide slab", {12, 0.6f, -30}, 0.7f, {100, 0.5f, 100}, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        btSphereShape sphere(c.radius);
        btBoxShape box(c.half);
        const btTransform boxPose(c.rotation, btVector3(0.5f, -0.25f, 1));
        const btVector3 centre = boxPose(c.sphere);

        btVoronoiSimplexSolver simplex;
        btGjkEpaPenetrationDepthSolver epa;
        btGjkPairDetector gjk(&sphere, &box, &simplex, &epa);
        btDiscreteCollisionDetectorInterface::ClosestPointInput in;
        in.m_transformA = btTransform(none, centre);
        in.m_transformB = boxPose;
        btPointCollector reference;
        gjk.getClosestPoints(in, reference, nullptr);
        ASSERT_TRUE(reference.m_hasResult);

        const SphereBoxContact got =
            ClosestSphereBox(centre, c.radius, boxPose, box.getHalfExtentsWithoutMargin(), box.getMargin());
        EXPECT_NEAR(got.distance, reference.m_distance, 2e-3f);
        EXPECT_GT(got.normal.dot(reference.m_normalOnBInWorld), 0.999f);
        EXPECT_LT((got.pointOnBox - reference.m_pointInWorld).length(), 5e-3f);
        EXPECT_NEAR((got.pointOnSphere - centre).length(), c.radius, 1e-4f);
    }
}

TEST(SphereBoxCollision, BallsRestOnBoxesWhicheverComesFirst) {
    World w;
    GameObject& slab = Box(w, "Slab", {0, -0.5f, 0}, {20, 1, 20});
    auto& slabSpy = slab.AddComponent<Spy>();
    // A dynamic ball on a static box, and a dynamic box on a static ball: both orders of the pair.
    GameObject& ball = w.CreateObject("Ball");
    ball.transform().SetPosition({-3, 2, 0});
    ball.AddComponent<SphereCollider>(0.5f);
    ball.AddComponent<Rigidbody>(1.0f);
    GameObject& post = w.CreateObject("Post");
    post.transform().SetPosition({3, 0.5f, 0});
    post.AddComponent<SphereCollider>(0.5f);
    GameObject& crate = Box(w, "Crate", {3, 2.5f, 0}, {0.6f, 0.6f, 0.6f});
    crate.AddComponent<Rigidbody>(1.0f).SetFreezeRotation(true);
    auto& crateSpy = crate.AddComponent<Spy>();
    w.RunFrames(180);
    EXPECT_NEAR(ball.transform().Position().y, 0.5f, 0.03f);
    EXPECT_NEAR(ball.transform().Position().x, -3, 0.01f);
    EXPECT_NEAR(crate.transform().Position().y, 1.3f, 0.03f);
    ASSERT_EQ(crateSpy.collisionEnters, 1);
    EXPECT_EQ(&crateSpy.collisions[0].gameObject(), &post);
    EXPECT_GT(crateSpy.collisions[0].contacts[0].normal.y, 0.9f);  // from the post up into the crate
    EXPECT_EQ(slabSpy.log, std::vector<std::string>{"c+Ball"});
}

TEST(RestingPairs, SkippedAtRestButEveryEnterAndExitStillReported) {
    World w;
    Ground(w);
    // A collector volume that was moved once (so kinematic) and then rests, like the trash around it.
    GameObject& collector = w.CreateObject("Collector");
    collector.AddComponent<SphereCollider>(2.0f).SetTrigger(true);
    auto& spy = collector.AddComponent<Spy>();
    w.RunFrames(2);
    collector.transform().SetPosition({0, 2.5f, 0});
    GameObject& resting = w.CreateObject("Resting");
    resting.transform().SetPosition({1, 0.7f, 0});
    resting.AddComponent<SphereCollider>(0.7f);
    w.RunFrames(60);
    EXPECT_EQ(spy.log, std::vector<std::string>{"+Resting"});

    // Nothing moves: no body is active, so no pair reaches the narrow phase.
    for (auto& b : PhysicsWorld::Of(w).GetImpl().bodies) EXPECT_FALSE(b->co->isActive()) << b->object->Name();

    // A piece placed inside the resting volume is seen on the next step; one leaving is seen too.
    GameObject& spawned = w.CreateObject("Spawned");
    spawned.transform().SetPosition({-1, 0.7f, 0.5f});
    spawned.AddComponent<SphereCollider>(0.7f);
    w.RunFrames(3);
    resting.transform().SetPosition({8, 0.7f, 0});
    w.RunFrames(30);
    EXPECT_EQ(spy.log, (std::vector<std::string>{"+Resting", "+Spawned", "-Resting"}));
    spawned.SetActive(false);
    EXPECT_EQ(spy.log.back(), "-Spawned");
}
