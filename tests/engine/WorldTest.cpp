#include "engine/scene/Component.h"
#include "engine/scene/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {
std::vector<std::string> g_log;

struct Spy : Component {
    std::string id;
    explicit Spy(std::string i) : id(std::move(i)) {}
    void Awake() override { g_log.push_back(id + ".Awake"); }
    void OnEnable() override { g_log.push_back(id + ".OnEnable"); }
    void Start() override { g_log.push_back(id + ".Start"); }
    void Update() override { g_log.push_back(id + ".Update"); }
    void OnDisable() override { g_log.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(id + ".OnDestroy"); }
};

struct Thrower : Component {
    int updates = 0;
    void Update() override {
        ++updates;
        throw std::runtime_error("boom");
    }
};

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        Log::SetQuiet(true);
    }
    void TearDown() override { Log::SetQuiet(false); }
    World world;
};
}  // namespace

TEST_F(WorldTest, LifecycleOrder) {
    GameObject& o = world.CreateObject("a");
    o.AddComponent<Spy>("a");
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    world.Frame(1.0 / 60);  // objects created before the frame start in it, then update
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
    g_log.clear();
    world.Destroy(o);
    EXPECT_TRUE(g_log.empty());  // destruction waits for the end of the frame
    world.Frame(1.0 / 60);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Update", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(WorldTest, ObjectCreatedDuringFrameStartsNextFrame) {
    struct Spawner : Component {
        World* w;
        bool done = false;
        void Update() override {
            if (done) return;
            done = true;
            w->CreateObject("child").AddComponent<Spy>("c");
        }
    };
    auto& s = world.CreateObject("s").AddComponent<Spawner>();
    s.w = &world;
    world.Frame(0.016);
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    world.Frame(0.016);
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.Update"}));
}

TEST_F(WorldTest, ActivationThroughHierarchy) {
    GameObject& parent = world.CreateObject("p");
    GameObject& child = world.CreateObject("c", &parent.transform());
    child.AddComponent<Spy>("c");
    g_log.clear();
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    child.SetActive(false);
    parent.SetActive(true);  // child stays inactive by itself
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.OnDisable"}));
    child.SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));

    // An inactive object's components awake only when it first becomes active.
    GameObject& sleeper = world.CreateObject("s");
    sleeper.SetActive(false);
    sleeper.AddComponent<Spy>("s");
    EXPECT_EQ(g_log.size(), 2u);
    sleeper.SetActive(true);
    EXPECT_EQ(g_log.back(), "s.OnEnable");
    EXPECT_EQ(g_log[2], "s.Awake");
}

TEST_F(WorldTest, InstantiateAwakesInjectsThenEnables) {
    struct Injected : Component {
        void Awake() override { g_log.push_back("Awake"); }
        void Inject(Container&) override { g_log.push_back("Inject"); }
        void OnEnable() override { g_log.push_back("OnEnable"); }
    };
    Container c;
    world.Instantiate("root", [](GameObject& r) {
        r.AddComponent<Injected>();
        r.GetWorld().CreateObject("kid", &r.transform()).AddComponent<Injected>();
    }, nullptr, &c);
    EXPECT_EQ(g_log, (std::vector<std::string>{"Awake", "Awake", "Inject", "Inject", "OnEnable", "OnEnable"}));
}

TEST_F(WorldTest, ExceptionInHookIsLoggedAndFrameGoesOn) {
    auto& t = world.CreateObject("t").AddComponent<Thrower>();
    world.CreateObject("s").AddComponent<Spy>("s");
    int before = Log::ErrorCount();
    world.RunFrames(3);
    EXPECT_EQ(t.updates, 3);
    EXPECT_EQ(Log::ErrorCount() - before, 3);
    EXPECT_NE(Log::LastError().find("boom"), std::string::npos);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "s.Update"), 3);
}

TEST_F(WorldTest, TimeScaleZeroStopsFixedSteps) {
    int fixed = 0;
    world.AddHook(LoopPhase::FixedPhysics, [&] { ++fixed; });
    world.RunFrames(60, 1.0 / 60);
    EXPECT_NEAR(fixed, 50, 1);
    world.SetTimeScale(0);
    int frozen = fixed;
    world.RunFrames(60, 1.0 / 60);
    EXPECT_EQ(fixed, frozen);
    world.SetTimeScale(2);
    world.RunFrames(60, 1.0 / 60);
    EXPECT_NEAR(fixed - frozen, 100, 1);
}

TEST_F(WorldTest, TransformsLocalAndWorld) {
    GameObject& p = world.CreateObject("p");
    p.transform().SetPosition({10, 0, 0});
    p.transform().SetRotation(AngleAxis(90, vec3::Up));
    p.transform().SetLocalScale({2, 2, 2});
    GameObject& c = world.CreateObject("c", &p.transform());
    c.transform().SetLocalPosition({0, 0, 1});
    Vec3 w = c.transform().Position();
    EXPECT_NEAR(w.x, 12, 1e-4);  // yaw +90 turns forward into +X, scaled by 2
    EXPECT_NEAR(w.z, 0, 1e-4);
    EXPECT_NEAR(c.transform().Forward().x, 1, 1e-4);

    // Re-parenting keeps the world pose by default, and the local one when asked.
    c.transform().SetParent(nullptr);
    EXPECT_NEAR(c.transform().Position().x, 12, 1e-4);
    c.transform().SetParent(&p.transform(), false);
    EXPECT_NEAR(c.transform().LocalPosition().x, 12, 1e-4);
    EXPECT_EQ(p.transform().Find("c"), &c.transform());

    Vec3 e = QuatToEuler(QuatFromEuler({30, 200, 10}));
    EXPECT_NEAR(e.x, 30, 1e-3);
    EXPECT_NEAR(e.y, 200, 1e-3);
    EXPECT_NEAR(e.z, 10, 1e-3);
}
