/*
 * Exercises the physics world through whole scenes: trigger events, layer filtering, spatial
 * queries, contact reports and rigid bodies. Objects are built with the shared helpers, frames are
 * run, and spies attached to the objects count and log the events they receive. Counts are
 * compared exactly, since an event fired twice or left out is the failure being looked for. Layer
 * files are tested separately by parsing broken text and comparing messages.
 */
#include "PhysicsTestUtil.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <array>

using namespace engine;
using namespace physics_test;

TEST(PhysicsTriggers, EnterAndExitExactlyOncePerPassAtTopSpeed) {
    World w;
    Ground(w);
    // The gate fills x from 9.5 to 10.5, so a truck of radius 1 touches it while its centre is
    // between 8.5 and 11.5. At 0.5 units per frame that is about six frames, over which a single
    // enter must be reported.
    GameObject& gate = Box(w, "Gate", {10, 1, 0}, {1, 2, 6}, true);
    auto& gateSpy = gate.AddComponent<Spy>();
    GameObject& truck = Truck(w, {0, 0, 0});
    auto& truckSpy = truck.AddComponent<Spy>();
    auto* driver = truck.GetComponent<Driver>();
    const int passes = 12;
    for (int pass = 0; pass < passes; ++pass) {
        // Even passes drive from about 0 to 30 and odd ones back again, so each pass starts and
        // ends clear of the gate.
        driver->velocity = Vec3(pass % 2 == 0 ? 30.0f : -30.0f, 0, 0);
        w.RunFrames(60);  // 1 s: 30 units, well past the 1-unit-thick gate
    }
    EXPECT_EQ(gateSpy.triggerEnters, passes);
    EXPECT_EQ(gateSpy.triggerExits, passes);
    EXPECT_EQ(truckSpy.triggerEnters, passes);
    EXPECT_EQ(truckSpy.triggerExits, passes);
    // Ordered as enter, exit, enter, ...
    for (std::size_t i = 0; i < gateSpy.log.size(); ++i) EXPECT_EQ(gateSpy.log[i], i % 2 == 0 ? "+Truck" : "-Truck");
}

TEST(PhysicsTriggers, DisablingOrDestroyingInsideFiresExitOnce) {
    // Mode 0 deactivates the object, 1 disables just its body and 2 destroys it. Each must end the
    // overlap, and the frames that follow must not report the exit again.
    for (int mode = 0; mode < 3; ++mode) {
        SCOPED_TRACE(mode);
        World w;
        Ground(w);
        GameObject& zone = Box(w, "Zone", {0, 1, 0}, {6, 2, 6}, true);
        auto& spy = zone.AddComponent<Spy>();
        GameObject& truck = Truck(w, {0, 0, 0});
        w.RunFrames(5);
        ASSERT_EQ(spy.triggerEnters, 1);
        if (mode == 0) truck.SetActive(false);
        if (mode == 1) truck.GetComponent<CharacterBody>()->SetEnabled(false);
        if (mode == 2) w.DestroyImmediate(truck);
        EXPECT_EQ(spy.triggerExits, 1);  // at once, not a step later
        w.RunFrames(5);
        EXPECT_EQ(spy.triggerEnters, 1);
        EXPECT_EQ(spy.triggerExits, 1);
        // Coming back while still inside counts as a new enter. The truck may be touched here
        // because mode 0 left it alive; after mode 2 the reference is dangling.
        if (mode == 0) {
            truck.SetActive(true);
            w.RunFrames(3);
            EXPECT_EQ(spy.triggerEnters, 2);
        }
    }
}

TEST(PhysicsTriggers, TriggerAgainstTriggerIsReportedAndSolidToTriggerSwitchRestarts) {
    World w;
    GameObject& trash = Box(w, "Trash", {0, 0, 0}, {1, 1, 1});
    GameObject& collector = w.CreateObject("Collector");
    collector.transform().SetPosition({5, 0, 0});
    // From x = 5 a radius of 2 reaches down to 3, clear of the trash, which ends at 0.5. Moving
    // the centre to 1 makes them overlap, and 8 parts them again.
    collector.AddComponent<SphereCollider>(2.0f).SetTrigger(true);
    auto& spy = collector.AddComponent<Spy>();
    w.RunFrames(2);
    collector.transform().SetPosition({1, 0, 0});  // a moved collider follows its transform
    w.RunFrames(2);
    EXPECT_EQ(spy.triggerEnters, 1);
    // The trash turns into a trigger while inside: still seen, no spurious exit/enter pair.
    trash.GetComponent<BoxCollider>()->SetTrigger(true);
    w.RunFrames(3);
    EXPECT_EQ(spy.triggerEnters, 1);
    EXPECT_EQ(spy.triggerExits, 0);
    collector.transform().SetPosition({8, 0, 0});
    w.RunFrames(2);
    EXPECT_EQ(spy.triggerExits, 1);
}

TEST(PhysicsLayersTest, MatrixFiltersTriggersAndMasksFilterQueries) {
    World w;
    PhysicsWorld& physics = PhysicsWorld::Of(w);
    // Layers are looked up by name in the loaded file, so it has to be set before the objects get
    // theirs.
    physics.SetLayers(PhysicsLayers::LoadFile(std::string(JH_SOURCE_DIR) + "/assets/physics/layers.json"));
    const PhysicsLayers& L = physics.Layers();
    // A negative index would mean the name is unknown, and the rest of the test would then be
    // meaningless.
    ASSERT_GE(L.NameToLayer("CollectingObject"), 0);
    GameObject& volume = Box(w, "Volume", {0, 0, 0}, {4, 4, 4}, true);
    volume.SetLayer(L.NameToLayer("Trigger"));
    auto& spy = volume.AddComponent<Spy>();
    GameObject& wall = Box(w, "Wall", {10, 0, 0}, {1, 1, 1});
    wall.SetLayer(L.NameToLayer("Environment"));
    GameObject& trash = Box(w, "Trash", {10, 0, 3}, {1, 1, 1}, true);
    trash.SetLayer(L.NameToLayer("CollectingObject"));
    // The wall and the trash wait at x = 10, outside the volume, which ends at 2. Both are moved
    // in afterwards, so the log shows which of the pairs the matrix lets through.
    w.RunFrames(3);
    wall.transform().SetPosition({0, 0, 0});
    trash.transform().SetPosition({0.5f, 0, 0.5f});
    w.RunFrames(3);
    EXPECT_EQ(spy.log, std::vector<std::string>{"+Trash"});  // Trigger×Environment is ignored in the matrix

    std::array<Collider*, 50> buffer{};
    int n = physics.OverlapSphere({0, 0, 0}, 3, buffer, L.GetMask({"CollectingObject"}));
    ASSERT_EQ(n, 1);
    EXPECT_EQ(&buffer[0]->gameObject(), &trash);
    // The trash is itself a trigger, so the same query finds nothing once triggers are ignored.
    EXPECT_EQ(physics.OverlapSphere({0, 0, 0}, 3, buffer, L.GetMask({"CollectingObject"}), QueryTriggers::Ignore), 0);
    // Without a mask the volume, the wall and the trash all count, triggers included.
    EXPECT_EQ(physics.OverlapSphere({0, 0, 0}, 3, buffer), 3);
    std::array<Collider*, 2> small{};
    // Three colliders overlap the box but the buffer holds two, and the return value is the number
    // written, not the number found.
    EXPECT_EQ(physics.OverlapBox({0, 0, 0}, {3, 3, 3}, QuatIdentity(), small), 2);  // never past the buffer
    EXPECT_THROW(L.GetMask({"NoSuchLayer"}), std::out_of_range);

    RaycastHit hit;
    // The volume's face at x = -2 comes first along the ray, but the mask leaves it out. The
    // wall's near face is at -0.5, which is 19.5 from the start at -20.
    ASSERT_TRUE(physics.Raycast({-20, 0, 0}, {1, 0, 0}, 50, hit, L.GetMask({"Environment"})));
    EXPECT_EQ(&hit.collider->gameObject(), &wall);
    EXPECT_NEAR(hit.point.x, -0.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
    EXPECT_NEAR(hit.distance, 19.5f, 1e-3f);
    // The volume, the wall and the trash all lie on the ray; the trash spans z from 0 to 1, so the
    // ray just grazes its side.
    EXPECT_EQ(physics.RaycastAll({-20, 0, 0}, {1, 0, 0}, 50).size(), 3u);
    // A length of 5 ends at x = -15, well short of the volume.
    EXPECT_FALSE(physics.Raycast({-20, 0, 0}, {1, 0, 0}, 5, hit));
}

TEST(PhysicsLayersTest, BadLayerFilesAreRefusedWithTheirPlace) {
    // Pairs a broken document with a fragment its error must contain.
    struct Case {
        const char* json;
        const char* message;
    };
    // Apart from the first, which is not JSON at all, each document is well formed and breaks a
    // single rule, so the message can be tied to one check.
    const Case cases[] = {
        {"{", "not valid JSON"},
        {R"({"layers": {"0": "Default"}, "extra": 1})", "extra: unknown key"},
        {R"({"layers": {"40": "X", "0": "Default"}})", "layer index must be 0..31"},
        {R"({"layers": {"0": "Default", "1": "Default"}})", "duplicate name"},
        {R"({"layers": {"0": "Default"}, "ignore": [["Default", "Nope"]]})", "unknown layer \"Nope\""},
    };
    for (const Case& c : cases) {
        try {
            PhysicsLayers::Parse(c.json, "layers.json");
            ADD_FAILURE() << c.json;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            // Searching backwards from position 0 can match just at the very start, so this tests
            // that the message begins with the file name.
            EXPECT_EQ(std::string(e.what()).rfind("layers.json: ", 0), 0u);
        }
    }
}

TEST(PhysicsCollisions, FallingBodyReportsContactNormalAndImpulseToBothSides) {
    World w;
    GameObject& ground = Ground(w);
    auto& groundSpy = ground.AddComponent<Spy>();
    // The crate's bottom starts 2.5 units up and takes about 0.7 s to land, so 2 s leave time to
    // settle. Resting must not produce further enters or an exit.
    GameObject& crate = Box(w, "Crate", {0, 3, 0}, {1, 1, 1});
    crate.AddComponent<Rigidbody>(2.0f);
    auto& crateSpy = crate.AddComponent<Spy>();
    w.RunFrames(120);
    ASSERT_EQ(crateSpy.collisionEnters, 1);
    EXPECT_EQ(groundSpy.collisionEnters, 1);
    EXPECT_EQ(crateSpy.collisionExits, 0);
    const Collision& c = crateSpy.collisions[0];
    EXPECT_EQ(&c.gameObject(), &ground);
    ASSERT_FALSE(c.contacts.empty());
    EXPECT_GT(c.contacts[0].normal.y, 0.9f);  // from the ground towards the crate
    EXPECT_GT(c.impulse.y, 0.0f);
    // The other side of the same contact: the normal is turned round for the ground, pointing from
    // the crate towards it.
    EXPECT_LT(groundSpy.collisions[0].contacts[0].normal.y, -0.9f);
    EXPECT_NEAR(crate.transform().Position().y, 0.5f, 0.05f);  // resting on the ground
}

TEST(PhysicsCollisions, TruckHittingACrateReportsANonZeroImpulse) {
    World w;
    Ground(w);
    // The crate has no rigid body and its near side is at x = 5. The truck touches it when its
    // centre reaches 4, after about 12 of the 30 frames.
    GameObject& crate = Box(w, "Crate", {6, 1, 0}, {2, 2, 2});
    auto& spy = crate.AddComponent<Spy>();
    GameObject& truck = Truck(w, {0, 0, 0});
    truck.GetComponent<Driver>()->velocity = {20, 0, 0};
    w.RunFrames(30);
    ASSERT_EQ(spy.collisionEnters, 1);
    EXPECT_GT(glm::length(spy.collisions[0].impulse), 0.0f);
    EXPECT_GT(spy.collisions[0].contacts[0].normal.x, 0.5f);  // from the truck (-x side) towards the crate
}

TEST(PhysicsBodies, DebrisImpulsesScatterPartsThatThenRest) {
    World w;
    Ground(w);
    std::vector<GameObject*> parts;
    // Serves as both the starting place and the direction of the push, so the parts fly away from
    // the middle.
    const Vec3 offsets[] = {{1, 1, 0}, {-1, 1, 0}, {0, 1, 1}, {0, 1, -1}};
    for (const Vec3& o : offsets) {
        GameObject& p = Box(w, "Part", o + Vec3(0, 0.5f, 0), {0.5f, 0.5f, 0.5f});
        // An impulse of 3 along each non-zero axis on a mass of 1 gives 3 units/s outwards and 3
        // upwards.
        p.AddComponent<Rigidbody>(1.0f).AddForce(o * 3.0f, ForceMode::Impulse);
        parts.push_back(&p);
    }
    GameObject& bare = w.CreateObject("Bare");  // no collider: a stand-in sphere
    bare.transform().SetPosition({0, 5, 0});
    bare.AddComponent<Rigidbody>();
    w.RunFrames(10);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        Vec3 p = parts[i]->transform().Position();
        // The dot product with the outward direction is the distance from the middle: 1 at the
        // start plus 3 × 10/60 = 0.5, so about 1.5 when nothing slows the part.
        EXPECT_GT(glm::dot(Vec3(p.x, 0, p.z), Vec3(offsets[i].x, 0, offsets[i].z)), 1.2f);
    }
    w.RunFrames(400);
    for (auto* p : parts) {
        // Lying flat, a cube of side 0.5 has its centre at 0.25. The wider tolerance leaves room
        // for a part that came to rest tilted.
        EXPECT_NEAR(p->transform().Position().y, 0.25f, 0.15f);
        EXPECT_LT(glm::length(p->GetComponent<Rigidbody>()->Velocity()), 0.2f);
    }
    // Without a collider of its own the body still lands on the ground instead of falling through,
    // at the height of the sphere's radius.
    EXPECT_NEAR(bare.transform().Position().y, 0.25f, 0.05f);
    // Kinematic parts hold still until released.
    GameObject& plank = Box(w, "Plank", {20, 3, 0}, {1, 0.2f, 1});
    auto& rb = plank.AddComponent<Rigidbody>();
    rb.SetKinematic(true);
    w.RunFrames(30);
    // Compared as equal floats, because gravity must not move a kinematic body at all in those 30
    // frames.
    EXPECT_FLOAT_EQ(plank.transform().Position().y, 3.0f);
    rb.SetKinematic(false);
    // Pushed after the release: the drop in y then shows that gravity is back, and the travel in z
    // that the impulse took effect.
    rb.AddForce({0, 0, 20}, ForceMode::Impulse);
    w.RunFrames(30);
    EXPECT_LT(plank.transform().Position().y, 3.0f);
    EXPECT_GT(plank.transform().Position().z, 1.0f);
}
