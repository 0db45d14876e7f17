// One small scene with everything at once: a truck body driving through trigger gates and along
// walls while crowd agents cross the yard to their goals.
#include "PhysicsTestUtil.h"

#include "engine/physics/NavMesh.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/physics/NavMeshObstacle.h"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace engine;
using namespace physics_test;

TEST(PhysicsTestScene, TruckThroughGatesAroundWallsWhileAgentsReachTheirGoals) {
    World w;
    Box(w, "Floor", {0, -0.5f, 0}, {80, 1, 80});
    // A wall block in the yard the truck has to slide along; the agents path around it.
    Box(w, "Block", {0, 1.5f, 10}, {20, 3, 2}).GetComponent<Collider>()->SetNavArea(NavArea::NotWalkable);

    std::vector<Spy*> gates;
    for (int i = 0; i < 4; ++i) {
        GameObject& g = Box(w, "Gate" + std::to_string(i), {-24.0f + 8.0f * i, 1.5f, 0}, {2, 3, 6}, true);
        gates.push_back(&g.AddComponent<Spy>());
    }

    auto dir = std::filesystem::temp_directory_path() / ("jh_scene_" + std::to_string(::getpid()));
    NavMesh& nav = NavMesh::Of(w);
    nav.SetCacheDirectory(dir);
    ASSERT_NE(nav.Bake(), NavBakeResult::Empty);

    std::vector<NavMeshAgent*> agents;
    std::vector<Vec3> goals{{-10, 0, 25}, {10, 0, 25}, {0, 0, 30}};
    for (int i = 0; i < 3; ++i) {
        GameObject& o = w.CreateObject("Bot" + std::to_string(i));
        o.transform().SetPosition({-10.0f + 10.0f * i, 0, -5});
        auto& a = o.AddComponent<NavMeshAgent>();
        a.SetSpeed(8);
        a.SetAcceleration(20);
        a.SetStoppingDistance(1.0f);
        agents.push_back(&a);
    }
    GameObject& truck = Truck(w, {-30, 0, 0});
    truck.AddComponent<NavMeshObstacle>(1.2f);
    w.RunFrames(1);
    for (int i = 0; i < 3; ++i) agents[i]->SetDestination(goals[i]);

    // Leg 1: straight through the four gates at a speed the game uses.
    truck.GetComponent<Driver>()->velocity = {25, 0, 0};
    w.RunFrames(60 * 2);
    for (Spy* g : gates) {
        EXPECT_EQ(g->triggerEnters, 1) << g->gameObject().Name();
        EXPECT_EQ(g->triggerExits, 1) << g->gameObject().Name();
    }
    // Leg 2: into the block at an angle: it slides along the face and never passes it.
    truck.GetComponent<CharacterBody>()->Teleport({-5, 0, 0});
    truck.GetComponent<Driver>()->velocity = {15, 0, 15};
    for (int i = 0; i < 90; ++i) {
        w.RunFrames(1);
        Vec3 p = truck.transform().Position();
        ASSERT_FALSE(p.z > 9.0f - 1.0f + 0.05f && std::abs(p.x) < 10.0f) << "inside the block at " << p.x << "," << p.z;
    }
    EXPECT_GT(truck.transform().Position().x, 5.0f);  // kept moving along the face

    w.RunFrames(60 * 10);
    for (int i = 0; i < 3; ++i) {
        EXPECT_LE(agents[i]->RemainingDistance(), agents[i]->StoppingDistance() + 0.25f) << agents[i]->gameObject().Name();
        EXPECT_LT(Distance(agents[i]->transform().Position(), goals[i]), 2.0f) << agents[i]->gameObject().Name();
    }
    std::filesystem::remove_all(dir);
}
