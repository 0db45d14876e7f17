/*
 * Covers three pieces of game plumbing: service containers with parent scopes, state machines
 * whose exits finish through a callback, and preferences kept in a JSON file. The container tests
 * build an App scope and a Scene scope below it, and check where a lookup ends and what gets made
 * when. The state machine tests hold exit callbacks back and call them by hand, which lets them
 * decide the order of events. The preferences test writes, reloads and then breaks a file in a
 * temporary folder.
 */
#include "engine/base/Preferences.h"
#include "engine/scene/Component.h"
#include "engine/scene/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/StateMachine.h"
#include "engine/scene/World.h"
#include "support/ExpectedErrors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <typeindex>
#include <vector>

using namespace engine;

namespace {
struct IService {
    virtual ~IService() = default;
    virtual int Value() = 0;
};
// The counter is static and lives across tests, so a test that reads it has to reset it first.
struct Service : IService {
    static inline int created = 0;
    Service() { ++created; }
    int Value() override { return 7; }
};
// The reference member rules out a default constructor, so Client has to be bound with a factory,
// and its service has to outlive it.
struct Client {
    IService& s;
};
// ownInjects tells which way injection went: it rises only if the component's own hook is called.
struct Served : Component {
    IService* service = nullptr;
    int ownInjects = 0;
    void Inject(Container&) override { ++ownInjects; }
};
struct Unserved : Component {
    int ownInjects = 0;
    void Inject(Container&) override { ++ownInjects; }
};
}  // namespace

TEST(Container, InjectorsHandComponentsTheirServices) {
    World world;
    Container app(nullptr, "App");
    app.BindSingle<Service>();
    app.BindInjector<Served>([](Container& c, Served& s) { s.service = &c.Resolve<Service>(); });
    // The child keeps to its parent for lookups, so the parent is declared first and destroyed
    // last.
    Container scene(&app, "Scene");
    GameObject& o = world.CreateObject("o");
    auto& served = o.AddComponent<Served>();
    auto& unserved = o.AddComponent<Unserved>();
    // One call serves both components: Served has an injector, while Unserved has none and falls
    // back to its own Inject.
    scene.InjectGameObject(o);  // the parent's injector serves a child scope
    ASSERT_NE(served.service, nullptr);
    EXPECT_EQ(served.service->Value(), 7);
    EXPECT_EQ(served.ownInjects, 0);  // the injector replaces the component's own hook
    EXPECT_EQ(unserved.ownInjects, 1);

    // The nearest scope's injector wins; a required service nobody bound is named in the error.
    scene.BindInjector<Served>([](Container& c, Served& s) { s.service = &c.Resolve<IService>(); });
    try {
        scene.Inject(served);
        FAIL() << "no binding for IService, yet the injector ran through";
    } catch (const std::runtime_error& e) {
        // The message has to name both the scope that was asked and the readable type name.
        EXPECT_NE(std::string(e.what()).find("[Scene] No binding for (anonymous namespace)::IService"), std::string::npos)
            << e.what();
    }
}

TEST(Container, LazyEagerAliasAndParentFallback) {
    Service::created = 0;
    Container app(nullptr, "App");
    app.BindSingle<Service>();
    // The alias leads to the same single Service, so asking for either type makes only one object.
    app.BindAlias<IService, Service>();
    EXPECT_EQ(Service::created, 0);  // lazy: nothing made until asked
    Container scene(&app, "Scene");
    // The final true marks the binding as eager, so Start makes the Client without anyone
    // resolving it.
    scene.BindSingle<Client>([](Container& c) { return std::make_unique<Client>(Client{c.Resolve<IService>()}); }, true);
    scene.Start();  // eager binding made now, its dependency resolved from the parent
    EXPECT_EQ(Service::created, 1);
    EXPECT_EQ(scene.Resolve<Client>().s.Value(), 7);
    // Equal addresses show that the child uses the parent's instance and does not make one of its
    // own.
    EXPECT_EQ(&scene.Resolve<Service>(), &app.Resolve<Service>());
    EXPECT_THROW(app.Resolve<Client>(), std::runtime_error);  // the parent never sees the child
}

TEST(StateMachine, ExitCallbackEntersNextState) {
    // A keeps the callback instead of calling it, which stands for an exit that takes time, such
    // as an animation. B finishes its exit at once.
    struct A : IState {
        std::function<void()> pending;
        int entered = 0;
        void Enter() override { ++entered; }
        void Exit(std::function<void()> done) override { pending = std::move(done); }
    };
    struct B : IState {
        int entered = 0;
        void Enter() override { ++entered; }
        void Exit(std::function<void()> done) override { done(); }
    };
    StateMachine<> sm;
    // The machine owns the state, and the reference stays usable for as long as the machine holds
    // it.
    auto& a = static_cast<A&>(sm.AddState(std::make_unique<A>()));
    auto& b = static_cast<B&>(sm.AddState(std::make_unique<B>()));
    // No state is current yet, so there is no exit to wait for and A is entered at once.
    sm.SwitchState<A>();
    EXPECT_EQ(a.entered, 1);
    sm.SwitchState<B>();
    EXPECT_EQ(b.entered, 0);  // waits for A's exit to finish
    a.pending();
    EXPECT_EQ(b.entered, 1);
    EXPECT_TRUE(sm.IsIn<B>());
}

// A slow exit's callback that arrives after the machine has moved on (a newer switch, a stop, a
// reset) must not enter the state it was asked for: each case ends with that late callback.
TEST(StateMachine, LateExitCallbackOfSupersededSwitchIsIgnored) {
    // A list is needed because a second switch asked for during the exit calls Exit again: front()
    // is then the outdated callback and back() the newest.
    struct Slow : IState {
        std::vector<std::function<void()>> pending;
        void Enter() override {}
        void Exit(std::function<void()> done) override { pending.push_back(std::move(done)); }
    };
    struct Counted : IState {
        int entered = 0;
        void Enter() override { ++entered; }
        void Exit(std::function<void()> done) override { done(); }
    };
    // States are looked up by type, so two types are needed even though they behave alike.
    struct Target : Counted {};
    struct Other : Counted {};
    struct Case {
        const char* name;
        std::function<void(StateMachine<>&, Slow&)> moveOn;  // after Slow -> Target was asked
        // typeid(void) stands for no current state, as after a reset.
        std::type_index expected;
        // Current and entered are separate things: Select makes Other current without calling
        // Enter, so that case expects 0.
        int otherEntered;
    };
    const Case cases[] = {
        {"a newer switch, completed first",
         [](StateMachine<>& sm, Slow& slow) {
             sm.SwitchState<Other>();
             // Completes the second exit first, so Other is already current when the callback of
             // the first one arrives.
             slow.pending.back()();
         },
         typeid(Other), 1},
        {"a newer switch, still pending", [](StateMachine<>& sm, Slow&) { sm.SwitchState<Other>(); }, typeid(Slow), 0},
        {"the owner stopped", [](StateMachine<>& sm, Slow&) { sm.CancelPendingSwitch(); }, typeid(Slow), 0},
        {"the machine was reset", [](StateMachine<>& sm, Slow&) { sm.Reset(); }, typeid(void), 0},
        {"another state was selected", [](StateMachine<>& sm, Slow&) { sm.Select<Other>(); }, typeid(Other), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StateMachine<> sm;
        auto& slow = static_cast<Slow&>(sm.AddState(std::make_unique<Slow>()));
        auto& target = static_cast<Target&>(sm.AddState(std::make_unique<Target>()));
        auto& other = static_cast<Other&>(sm.AddState(std::make_unique<Other>()));
        sm.SwitchState<Slow>();
        sm.SwitchState<Target>();
        // Has to stop the test on failure, since front() on an empty vector is undefined.
        ASSERT_EQ(slow.pending.size(), 1u);
        c.moveOn(sm, slow);
        slow.pending.front()();  // the late callback of the first exit
        EXPECT_EQ(sm.CurrentType(), c.expected);
        EXPECT_EQ(target.entered, 0);
        EXPECT_EQ(other.entered, c.otherEntered);
    }
}

TEST(Preferences, RoundTripAndCorruptFileKeptAside) {
    jh::test::ExpectLoggedErrors();
    // The process id keeps test runs that go on at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("jh_prefs_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    auto file = dir / "prefs.json";
    {
        Preferences p(file);
        p.SetInt("VibrationActivityPref", 1);
        p.SetFloat("MusicVolume", -12.5f);
        p.SetString("name", "it's \"quoted\"");
        p.Save();
    }
    // A second object reads the file, so the values are proved to come from disk and not from
    // memory.
    Preferences q(file);
    q.Load();
    EXPECT_EQ(q.GetInt("VibrationActivityPref"), 1);
    EXPECT_FLOAT_EQ(q.GetFloat("MusicVolume"), -12.5f);
    EXPECT_EQ(q.GetString("name"), "it's \"quoted\"");

    std::ofstream(file) << "{ not json";
    Preferences broken(file);
    broken.Load();
    // The stored 1 is gone with the broken file, so the caller's default of 5 comes back.
    EXPECT_EQ(broken.GetInt("VibrationActivityPref", 5), 5);
    int aside = 0;
    for (auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0) ++aside;
    // rfind with position 0 tests for a prefix, so the rest of the name may vary; exactly one such
    // copy is allowed.
    EXPECT_EQ(aside, 1);
    std::filesystem::remove_all(dir);
}
