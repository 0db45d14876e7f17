#include "engine/assets/AssetStore.h"
#include "engine/base/Log.h"
#include "engine/base/RecoverableError.h"
#include "engine/scene/Component.h"
#include "engine/scene/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "support/ExpectedErrors.h"

#include <gtest/gtest.h>

#include <memory>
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

// Reads its children's components in its own OnDestroy, as views that tidy up their parts do.
struct ChildReader : Component {
    void OnDisable() override { g_log.push_back("reader.OnDisable"); }
    void OnDestroy() override {
        std::string seen;
        for (Spy* s : gameObject().GetComponentsInChildren<Spy>(true)) seen += s->id + (s->IsDestroyed() ? "(dead)" : "");
        g_log.push_back("reader.OnDestroy sees " + seen);
    }
};

// Destroys things from its own hooks: none of it may run a hook twice or free the tree early.
struct Meddler : Component {
    GameObject* victim = nullptr;
    void OnDestroy() override {
        g_log.push_back("meddler.OnDestroy");
        GetWorld().DestroyImmediate(gameObject());
        if (victim) GetWorld().DestroyImmediate(*victim);
        GetWorld().CreateObject("late", &transform()).AddComponent<Spy>("late");
    }
};

TEST_F(WorldTest, TreeRunsEveryHookBeforeAnyPartIsFreed) {
    for (bool deferred : {false, true}) {
        g_log.clear();
        GameObject& root = world.CreateObject("root");
        root.AddComponent<ChildReader>();
        root.AddComponent<Spy>("root");
        GameObject& child = world.CreateObject("child", &root.transform());
        child.AddComponent<Spy>("child");
        GameObject& grandchild = world.CreateObject("grandchild", &child.transform());
        grandchild.AddComponent<Spy>("grandchild");
        GameObject& inactive = world.CreateObject("inactive", &root.transform());
        inactive.AddComponent<Spy>("inactive");
        inactive.SetActive(false);
        g_log.clear();
        if (deferred) {
            world.Destroy(child);  // the same tree asked twice: one pass
            world.Destroy(root);
            world.Frame(1.0 / 60);
            std::erase_if(g_log, [](const std::string& l) { return l.ends_with(".Start") || l.ends_with(".Update"); });
        } else {
            world.DestroyImmediate(root);
        }
        // Disable over the tree, then destroy over the tree, parents first; the inactive child was
        // never enabled, so it is only destroyed.
        EXPECT_EQ(g_log,
                  (std::vector<std::string>{"reader.OnDisable", "root.OnDisable", "child.OnDisable", "grandchild.OnDisable",
                                            "reader.OnDestroy sees rootchildgrandchildinactive", "root.OnDestroy",
                                            "child.OnDestroy", "grandchild.OnDestroy", "inactive.OnDestroy"}))
            << (deferred ? "deferred" : "immediate");
        EXPECT_EQ(world.ObjectCount(), 0u);
    }
}

TEST_F(WorldTest, HooksThatDestroyOrCreateDuringATeardownAreSafe) {
    GameObject& other = world.CreateObject("other");
    other.AddComponent<Spy>("other");
    GameObject& root = world.CreateObject("root");
    root.AddComponent<Meddler>().victim = &other;
    world.CreateObject("child", &root.transform()).AddComponent<Spy>("child");
    g_log.clear();
    world.DestroyImmediate(root);
    // The object parented under the dying tree in a hook goes with it, hooks and all.
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"child.OnDisable", "meddler.OnDestroy", "other.OnDisable", "other.OnDestroy",
                                        "late.Awake", "late.OnEnable", "child.OnDestroy", "late.OnDisable", "late.OnDestroy"}));
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(WorldTest, WorldEndTearsDownEveryRootTogether) {
    // One root reads another in OnDisable: at the world's end (and a scene change) all roots are
    // disabled before any is destroyed, so nothing reads a freed neighbour.
    struct Service : Component {
        bool alive = true;
        void OnDestroy() override { alive = false; }
    };
    struct Client : Component {
        Service* service = nullptr;
        void OnDisable() override { g_log.push_back(service->alive ? "client sees a live service" : "client sees a dead one"); }
    };
    {
        World w;
        auto& service = w.CreateObject("service").AddComponent<Service>();
        w.CreateObject("client").AddComponent<Client>().service = &service;
    }
    EXPECT_EQ(g_log, (std::vector<std::string>{"client sees a live service"}));
}

TEST_F(WorldTest, AssetHandlesOutliveTheirStore) {
    // A component releasing its handle in OnDestroy after the store has gone (a test rig, a
    // teardown in another order) finds a handle that knows.
    struct Holder : Component {
        AssetHandle handle;
        void OnDestroy() override {
            g_log.push_back(handle.IsValid() ? "valid" : "gone");
            handle.Release();
        }
    };
    auto store = std::make_unique<AssetStore>(std::filesystem::temp_directory_path());
    store->AddEntry({"thing", AssetKind::Data, "no-such-file.json", {}, {}});
    store->Attach(world);
    auto& holder = world.CreateObject("holder").AddComponent<Holder>();
    holder.handle = store->LoadAssetAsync("thing");
    AssetHandle copy = holder.handle;
    ASSERT_TRUE(copy.IsValid());
    store.reset();
    EXPECT_FALSE(copy.IsValid());
    EXPECT_EQ(copy.Status(), AsyncOperationStatus::None);
    EXPECT_EQ(copy.Result(), nullptr);
    copy.Completed([](const AssetHandle&) { g_log.push_back("called"); });
    copy.Release();
    world.DestroyImmediate(holder.gameObject());
    EXPECT_EQ(g_log, (std::vector<std::string>{"gone"}));
}

TEST_F(WorldTest, ScopedHooksEndWithTheirOwnerOrOutliveTheWorld) {
    int calls = 0;
    {
        ScopedConnection hook = world.ConnectHook(LoopPhase::Update, [&] { ++calls; });
        world.RunFrames(2);
    }
    world.RunFrames(2);
    EXPECT_EQ(calls, 2);
    // The owner outlives the world: ending the connection then touches nothing.
    ScopedConnection late;
    {
        World other;
        late = other.ConnectHook(LoopPhase::Update, [&] { ++calls; });
        other.RunFrames(1);
    }
    EXPECT_FALSE(late.Connected());
    late.Disconnect();
    EXPECT_EQ(calls, 3);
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
    world.Instantiate(
        "root",
        [](GameObject& r) {
            r.AddComponent<Injected>();
            r.GetWorld().CreateObject("kid", &r.transform()).AddComponent<Injected>();
        },
        nullptr, &c);
    EXPECT_EQ(g_log, (std::vector<std::string>{"Awake", "Awake", "Inject", "Inject", "OnEnable", "OnEnable"}));
}

TEST_F(WorldTest, ExceptionInHookIsLoggedAndFrameGoesOn) {
    jh::test::ExpectLoggedErrors();
    auto& t = world.CreateObject("t").AddComponent<Thrower>();
    world.CreateObject("s").AddComponent<Spy>("s");
    int before = Log::ErrorCount();
    world.RunFrames(3);
    EXPECT_EQ(t.updates, 3);
    EXPECT_EQ(Log::ErrorCount() - before, 3);
    EXPECT_NE(Log::LastError().find("boom"), std::string::npos);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "s.Update"), 3);
}

// A setup that meets errors whose cause is cleared as it is raised (the first read of each damaged
// stored value) completes once each has been met instead of being left half done.
struct HalfDone : Component {
    int damaged = 1;  // values read in turn that are damaged
    int runs = 0;
    bool done = false;
    void Start() override {
        if (++runs <= damaged) throw RecoverableError("value reset");
        done = true;
    }
};

TEST_F(WorldTest, RecoverableErrorsRerunTheCallbackUntilItCompletesAndNameTheObject) {
    jh::test::ExpectLoggedErrors();
    for (int damaged : {1, 3}) {
        auto& setup = world.CreateObject("Truck").AddComponent<HalfDone>();
        setup.damaged = damaged;
        int before = Log::ErrorCount();
        world.RunFrames(1);
        EXPECT_TRUE(setup.done) << damaged;
        EXPECT_EQ(setup.runs, damaged + 1);
        EXPECT_EQ(Log::ErrorCount() - before, damaged);
        EXPECT_NE(Log::LastError().find("Start of Truck"), std::string::npos) << Log::LastError();
        EXPECT_NE(Log::LastError().find("value reset"), std::string::npos);
    }
    // An error that is never cleared is not rerun forever.
    auto& stuck = world.CreateObject("Stuck").AddComponent<HalfDone>();
    stuck.damaged = 1 << 30;
    Log::SetQuiet(true);
    world.RunFrames(1);
    Log::SetQuiet(false);
    EXPECT_FALSE(stuck.done);
    EXPECT_EQ(stuck.runs, MaxRecoveries + 1);

    // An ordinary error is logged once, with its object, and not rerun.
    auto& t = world.CreateObject("Crane").AddComponent<Thrower>();
    world.RunFrames(1);
    EXPECT_EQ(t.updates, 1);
    EXPECT_NE(Log::LastError().find("Update of Crane"), std::string::npos) << Log::LastError();
}

TEST(Container, ServiceMeetingRecoverableErrorsIsBuiltAgainUntilItIsBuilt) {
    jh::test::ExpectLoggedErrors();
    Log::SetQuiet(true);
    Container c(nullptr, "test");
    int attempts = 0;
    c.BindSingle<std::string>([&](Container&) {
        if (++attempts <= 2) throw RecoverableError("value reset");
        return std::make_unique<std::string>("built");
    });
    EXPECT_EQ(c.Resolve<std::string>(), "built");
    EXPECT_EQ(attempts, 3);
    EXPECT_EQ(RetryRecovering("test",
                              [n = 0]() mutable {
                                  if (++n <= 4) throw RecoverableError("value reset");
                                  return n;
                              }),
              5);
    Log::SetQuiet(false);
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

namespace {
// Logs its Update and LateUpdate; on its Update it may switch another component on or off.
struct Switcher : Component {
    std::string id;
    Component* other = nullptr;
    bool enableOther = false;
    explicit Switcher(std::string i) : id(std::move(i)) {}
    void Update() override {
        g_log.push_back(id + ".Update");
        if (other) other->SetEnabled(enableOther);
    }
    void LateUpdate() override { g_log.push_back(id + ".Late"); }
};
struct OnlyStart : Component {
    void Start() override { g_log.push_back("quiet.Start"); }
};
class Hidden : public Component {
    void Update() override { g_log.push_back("hidden.Update"); }  // private: the engine cannot see it
};
}  // namespace

TEST(ComponentHooks, OnlyTheHooksATypeOverridesAreListed) {
    static_assert(Component::HooksOf<OnlyStart>() == 0);
    static_assert(Component::HooksOf<Switcher>() == (HookUpdate | HookLateUpdate));
    static_assert(Component::HooksOf<Hidden>() & HookUpdate);
}

// The loop calls components in the order they were added, whoever joins or leaves mid-walk: one
// switched off ahead of the walk is skipped, one switched on ahead of it is called in this walk,
// one switched on behind it waits for the next frame.
TEST_F(WorldTest, FrameHooksGoInAddOrderAsComponentsJoinAndLeaveMidWalk) {
    GameObject& o = world.CreateObject("o");
    auto& a = o.AddComponent<Switcher>("a");
    auto& b = o.AddComponent<Switcher>("b");
    auto& c = o.AddComponent<Switcher>("c");
    o.AddComponent<OnlyStart>();
    o.AddComponent<Hidden>();
    world.Frame(1.0 / 60);
    EXPECT_EQ(g_log, (std::vector<std::string>{"quiet.Start", "a.Update", "b.Update", "c.Update", "hidden.Update", "a.Late",
                                               "b.Late", "c.Late"}));
    g_log.clear();
    a.other = &c;  // a switches c off before c's turn
    world.Frame(1.0 / 60);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Update", "b.Update", "hidden.Update", "a.Late", "b.Late"}));
    g_log.clear();
    a.other = nullptr;
    b.other = &c;  // b switches c on again before its turn, and a off behind it
    b.enableOther = true;
    world.Frame(1.0 / 60);
    c.other = &a;
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"a.Update", "b.Update", "c.Update", "hidden.Update", "a.Late", "b.Late", "c.Late"}));
    g_log.clear();
    b.other = nullptr;
    c.enableOther = false;
    world.Frame(1.0 / 60);  // c switches a off behind the walk: a has run its Update, not its LateUpdate
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Update", "b.Update", "c.Update", "hidden.Update", "b.Late", "c.Late"}));
    g_log.clear();
    c.other = nullptr;
    a.SetEnabled(true);
    world.Destroy(o);
    world.Frame(1.0 / 60);
    g_log.clear();
    world.Frame(1.0 / 60);
    EXPECT_TRUE(g_log.empty());  // the destroyed are in no list
}

TEST_F(WorldTest, HandlesNameTheirObjectOnlyWhileItLives) {
    EXPECT_FALSE(world.IsAlive(ObjectHandle{}));
    GameObject& a = world.CreateObject("a");
    const ObjectHandle ha = a.Handle();
    EXPECT_TRUE(world.IsAlive(ha));
    EXPECT_EQ(world.Resolve(ha), &a);
    world.Destroy(a);
    EXPECT_TRUE(world.IsAlive(ha));  // until the end of the frame
    world.Frame(1.0 / 60);
    EXPECT_FALSE(world.IsAlive(ha));
    // The next object takes the freed slot, with a generation the old handle does not match.
    GameObject& b = world.CreateObject("b");
    EXPECT_EQ(b.Handle().slot, ha.slot);
    EXPECT_FALSE(world.IsAlive(ha));
    EXPECT_EQ(world.Resolve(ha), nullptr);
    EXPECT_TRUE(world.IsAlive(b.Handle()));
    GameObject& child = world.CreateObject("child", &b.transform());
    const ObjectHandle hc = child.Handle();
    world.DestroyImmediate(b);
    EXPECT_FALSE(world.IsAlive(hc));
}

namespace {
// Moves one unit along x every fixed step, as a physics body would.
struct Stepper : Component {
    void FixedUpdate() override { transform().SetPosition(transform().Position() + Vec3(1, 0, 0)); }
};
}  // namespace

// Drawing blends a stepped body between its last two steps by how far the frame is into the next;
// the body itself (what play, headless runs and recordings see) is where the step put it.
TEST_F(WorldTest, SteppedBodiesAreDrawnBetweenTheirLastTwoSteps) {
    const double step = world.GetTime().fixedDeltaTime;
    GameObject& body = world.CreateObject("body");
    body.AddComponent<Stepper>();
    GameObject& part = world.CreateObject("part", &body.transform());
    part.transform().SetLocalPosition({0, 2, 0});
    world.InterpolateWhenDrawn(body.transform(), true);
    Mat4 delta;
    EXPECT_FALSE(world.DrawnDelta(part.transform(), delta));  // no step yet
    world.Frame(step);                                        // one step: x = 1
    world.Frame(step * 0.5);                                  // half way to the next
    ASSERT_FLOAT_EQ(body.transform().Position().x, 1.0f);
    EXPECT_NEAR(world.FixedStepFraction(), 0.5f, 1e-4f);
    ASSERT_TRUE(world.DrawnDelta(part.transform(), delta));
    const Vec3 drawn = Vec3(delta * Vec4(part.transform().Position(), 1.0f));
    EXPECT_NEAR(drawn.x, 0.5f, 1e-4f);  // between the step from 0 and the step to 1
    EXPECT_NEAR(drawn.y, 2.0f, 1e-4f);
    // Moved outside the fixed step: drawn where it is.
    body.transform().SetPosition({10, 0, 0});
    EXPECT_FALSE(world.DrawnDelta(part.transform(), delta));
    world.InterpolateWhenDrawn(body.transform(), false);
    world.Frame(step);
    EXPECT_FALSE(world.DrawnDelta(part.transform(), delta));
}
