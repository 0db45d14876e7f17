/*
 * Checks coroutine routines by starting them on a component and stepping a world a fixed number of
 * frames. The component's routines leave their traces in two fields, the times at which waits
 * ended and a tick counter, and the tests read those after the frames have run. A routine is first
 * built by calling the member function and then handed to StartRoutine, whose handle tells whether
 * it is still running.
 */
#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "support/ExpectedErrors.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {
struct RoutineOwner : Component {
    std::vector<double> stamps;
    int ticks = 0;
    Routine Repeat(double interval, int count) {
        for (int i = 0; i < count; ++i) {
            co_await WaitForSeconds(interval);
            stamps.push_back(GetTime().time);
        }
    }
    Routine Inner() {
        co_await NextFrame{};
        ++ticks;
    }
    Routine Outer() {
        co_await Inner();
        co_await Inner();
        ticks += 10;
    }
    Routine RealWait() {
        co_await WaitForRealSeconds(0.5);
        ++ticks;
    }
    Routine Fails() {
        co_await NextFrame{};
        // Thrown after a wait, so the exception comes out of a resumed routine during a frame and
        // not out of the call that starts it.
        throw std::runtime_error("routine error");
    }
};
}  // namespace

TEST(Routine, RepeatingWaitsCarryOvershootAndNeverDrift) {
    World world;
    auto& o = world.CreateObject("o").AddComponent<RoutineOwner>();
    o.StartRoutine(o.Repeat(0.1, 30));
    // 181 frames last about 3.017 s, one frame more than the 30 waits of 0.1 s need, so rounding
    // cannot push the last stamp past the end.
    world.RunFrames(181, 1.0 / 60);  // frames of 1/60 do not divide 0.1 evenly in float
    ASSERT_EQ(o.stamps.size(), 30u);
    // The 30th wait ends at 3.0 s: within one frame, not 30 frames' worth of rounding.
    EXPECT_NEAR(o.stamps.back(), 3.0, 1.0 / 60 + 1e-6);
}

// A loop of waits of no length (or less, from a bad number in content) after one that overshot
// must still come round once a frame, never spin within one.
TEST(Routine, WaitsOfNoLengthYieldEveryFrame) {
    for (double interval : {0.0, -1.0, -1e308}) {
        SCOPED_TRACE(interval);
        World world;
        auto& o = world.CreateObject("o").AddComponent<RoutineOwner>();
        o.StartRoutine(o.Repeat(0.05, 1));
        o.StartRoutine(o.Repeat(interval, 1000000));
        world.RunFrames(10, 1.0 / 60);
        // One stamp from the 0.05 s wait plus at most one per frame from the endless-looking loop:
        // 1 + 10 = 11.
        EXPECT_LE(o.stamps.size(), 11u);
        EXPECT_GE(o.stamps.size(), 9u);
    }
}

TEST(Routine, TimeScaleFreezesGameWaitsButNotRealWaits) {
    World world;
    auto& o = world.CreateObject("o").AddComponent<RoutineOwner>();
    o.StartRoutine(o.Repeat(0.5, 1));
    o.StartRoutine(o.RealWait());
    world.SetTimeScale(0);
    world.RunFrames(60, 1.0 / 60);
    EXPECT_EQ(o.stamps.size(), 0u);
    EXPECT_EQ(o.ticks, 1);
    world.SetTimeScale(2);
    world.RunFrames(16, 1.0 / 60);  // 0.53 game seconds
    EXPECT_EQ(o.stamps.size(), 1u);
}

TEST(Routine, NestedRoutinesAndStopOnDisable) {
    World world;
    auto& o = world.CreateObject("o").AddComponent<RoutineOwner>();
    o.StartRoutine(o.Outer());
    world.RunFrames(3);
    // Each Inner adds 1 after its frame and Outer adds 10 once both are done, so 12 proves that
    // the outer routine resumed after both.
    EXPECT_EQ(o.ticks, 12);

    RoutineHandle h = o.StartRoutine(o.Repeat(0.1, 100));
    world.RunFrames(10);
    EXPECT_TRUE(h.IsRunning());
    o.gameObject().SetActive(false);
    EXPECT_FALSE(h.IsRunning());
    auto before = o.stamps.size();
    o.gameObject().SetActive(true);
    world.RunFrames(30);
    EXPECT_EQ(o.stamps.size(), before);  // a stopped routine never resumes
}

TEST(Routine, FailingRoutineIsLoggedAndStopped) {
    jh::test::ExpectLoggedErrors();
    World world;
    Log::SetQuiet(true);
    auto& o = world.CreateObject("o").AddComponent<RoutineOwner>();
    int errors = Log::ErrorCount();
    RoutineHandle h = o.StartRoutine(o.Fails());
    world.RunFrames(3);
    Log::SetQuiet(false);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
}
