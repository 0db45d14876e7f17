// Prints the cost of one fixed step with the truck body, 500 trigger volumes, 50 solid obstacles
// and 25 crowd agents (physics and crowd separately, and per agent).
#include "engine/base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterBody.h"
#include "engine/physics/NavMesh.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/physics/NavMeshObstacle.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <chrono>
#include <cstdio>
#include <vector>

using namespace engine;
using Clock = std::chrono::steady_clock;

// Builds one world with a ground slab, random obstacles and triggers, a truck body and 25 agents,
// bakes the navigation mesh, then runs 2,100 fixed steps and averages the last 2,000. Each step
// goes in order through physics, its events, the body's move and the crowd; the first three count
// as physics, the last as crowd. The agents receive their first destinations after one crowd
// update has run.
int main() {
    Log::SetQuiet(true);
    World w;
    auto box = [&](const char* name, Vec3 pos, Vec3 size, bool trigger) -> GameObject& {
        GameObject& o = w.CreateObject(name);
        o.transform().SetPosition(pos);
        o.AddComponent<BoxCollider>(size).SetTrigger(trigger);
        return o;
    };
    // Half a unit down puts the top of the one-unit slab at y = 0. Obstacles 3 high centred at 1.5
    // and triggers 2 high centred at 1 then stand on it.
    box("Ground", {0, -0.5f, 0}, {200, 1, 200}, false);
    Random& rng = w.Rng();
    for (int i = 0; i < 50; ++i) box("Obstacle", {rng.Range(-90.0f, 90.0f), 1.5f, rng.Range(-90.0f, 90.0f)}, {3, 3, 3}, false);
    for (int i = 0; i < 500; ++i) box("Trigger", {rng.Range(-95.0f, 95.0f), 1, rng.Range(-95.0f, 95.0f)}, {2, 2, 2}, true);
    GameObject& truck = w.CreateObject("Truck");
    auto& body = truck.AddComponent<CharacterBody>(1.0f, 2.5f);
    body.SetCenter({0, 1.25f, 0});
    truck.AddComponent<NavMeshObstacle>(1.5f);

    NavMesh& nav = NavMesh::Of(w);
    auto b0 = Clock::now();
    nav.Bake();
    double bakeMs = std::chrono::duration<double, std::milli>(Clock::now() - b0).count();
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 25; ++i) {
        GameObject& o = w.CreateObject("Bot");
        o.transform().SetPosition({rng.Range(-80.0f, 80.0f), 0, rng.Range(-80.0f, 80.0f)});
        auto& a = o.AddComponent<NavMeshAgent>();
        a.SetSpeed(8);
        a.SetRadius(1.0f);
        agents.push_back(&a);
    }
    PhysicsWorld& physics = PhysicsWorld::Of(w);
    const float dt = 0.02f;
    nav.UpdateCrowd(dt);
    for (auto* a : agents) a->SetDestination({rng.Range(-80.0f, 80.0f), 0, rng.Range(-80.0f, 80.0f)});

    const int warm = 100, steps = 2000;
    double physicsMs = 0, crowdMs = 0;
    for (int i = 0; i < warm + steps; ++i) {
        float angle = float(i) * dt * 0.4f;
        // The heading turns by 0.02 * 0.4 = 0.008 radians a step while the speed stays at 30, so a
        // full turn takes about 785 steps.
        Vec3 v = Vec3(std::cos(angle), 0, std::sin(angle)) * 30.0f;
        auto t0 = Clock::now();
        physics.Step(dt);
        physics.DeliverEvents();
        body.Move(v, dt);
        auto t1 = Clock::now();
        // The new destinations are set after t1 is read, so their cost lands in the crowd figure.
        // It happens at steps 150 to 1950 of the counted part, 13 times.
        if (i % 150 == 0)
            for (auto* a : agents) a->SetDestination({rng.Range(-80.0f, 80.0f), 0, rng.Range(-80.0f, 80.0f)});
        nav.UpdateCrowd(dt);
        auto t2 = Clock::now();
        // The first 100 steps do the same work but are left out of both sums, which is why the
        // averages divide by steps alone.
        if (i >= warm) {
            physicsMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
            crowdMs += std::chrono::duration<double, std::milli>(t2 - t1).count();
        }
    }
    std::printf("navmesh bake: %.1f ms (%d polygons)\n", bakeMs, nav.PolygonCount());
    std::printf("physics step (truck body, 500 triggers, 50 obstacles): %.4f ms\n", physicsMs / steps);
    std::printf("crowd update (25 agents): %.4f ms, %.2f us per agent\n", crowdMs / steps, crowdMs / steps / 25 * 1000);
    std::printf("total per fixed step: %.4f ms (reference: 25 agents in 0.5 ms)\n", (physicsMs + crowdMs) / steps);
    return 0;
}
