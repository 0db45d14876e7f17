#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/TweenManager.h"
#include "support/ExpectedErrors.h"
#include "support/TweenFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

class TweenTest : public TweenFixture {};

TEST_F(TweenTest, OfCreatesOneManagerPerWorldOwnedByIt) {
    EXPECT_EQ(&TweenManager::Of(world), &tweens);
    EXPECT_EQ(world.GetSystem<TweenManager>(), &tweens);
    World other;
    EXPECT_NE(&TweenManager::Of(other), &tweens);
}

TEST_F(TweenTest, ReachesEndExactlyAndCompletesOnce) {
    float v = 2;
    int completes = 0, updates = 0;
    auto h = Float(v, 10, 0.5f).OnComplete([&] { ++completes; }).OnUpdate([&] { ++updates; });
    world.RunFrames(15, kFrame);  // 0.25 s
    EXPECT_NEAR(v, 6.0f, 1e-3f);
    EXPECT_TRUE(h.IsActive());
    EXPECT_TRUE(h.IsPlaying());
    world.RunFrames(15, kFrame);
    EXPECT_FLOAT_EQ(v, 10.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(updates, 30);
    EXPECT_FALSE(h.IsActive());
    world.RunFrames(5, kFrame);
    EXPECT_EQ(completes, 1);
    // The handle of an ended tween is inert, also when its slot is reused.
    float w = 0;
    Float(w, 1, 1);  // likely takes the freed slot
    h.Kill(true);
    h.SetEase(Ease::OutBack).SetLoops(3).OnComplete([&] { ++completes; });
    world.RunFrames(70, kFrame);
    EXPECT_FLOAT_EQ(w, 1.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, HandleOutlivesItsWorld) {
    TweenHandle h;
    {
        World w;
        float v = 0;
        float* p = &v;
        h = TweenManager::Of(w).To([p] { return *p; }, [p](float x) { *p = x; }, 1.0f, 1.0f);
        EXPECT_TRUE(h.IsActive());
    }
    EXPECT_FALSE(h.IsActive());
    h.Kill(true);  // no manager any more: a no-op, not a crash
    h.SetDelay(1);
}

TEST_F(TweenTest, DelayRelativeAndStartValueReadAfterDelay) {
    float v = 0;
    Float(v, 5, 0.5f).SetDelay(0.5f).SetRelative();
    world.RunFrames(15, kFrame);
    EXPECT_FLOAT_EQ(v, 0.0f);
    v = 100;  // changed during the delay: the tween starts from here
    world.RunFrames(45, kFrame);
    EXPECT_FLOAT_EQ(v, 105.0f);
}

TEST_F(TweenTest, LoopKinds) {
    struct Case {
        LoopType type;
        int loops;
        float atHalfOfLoop2;  // value halfway through the second loop
        float atEnd;
    };
    const Case cases[] = {
        {LoopType::Restart, 2, 5.0f, 10.0f},
        {LoopType::Yoyo, 2, 5.0f, 0.0f},
        {LoopType::Yoyo, 3, 5.0f, 10.0f},
        {LoopType::Incremental, 2, 15.0f, 20.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        float v = 0;
        int steps = 0, completes = 0;
        Float(v, 10, 1.0f).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
        world.RunFrames(90, kFrame);  // 1.5 s
        EXPECT_NEAR(v, c.atHalfOfLoop2, 1e-3f);
        world.RunFrames(60 * c.loops, kFrame);
        EXPECT_FLOAT_EQ(v, c.atEnd);
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenTest, EndlessLoopsNeverCompleteUntilKilled) {
    float v = 0;
    int completes = 0;
    auto h = Float(v, 1, 0.25f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completes; });
    world.RunFrames(600, kFrame);  // 10 s = 40 legs: back at the start
    EXPECT_NEAR(v, 0.0f, 1e-3f);
    EXPECT_TRUE(h.IsActive());
    EXPECT_EQ(completes, 0);
    world.RunFrames(9, kFrame);  // 0.15 s into an upward leg
    h.Kill(true);                // completing an endless tween ends its current loop
    EXPECT_FLOAT_EQ(v, 1.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, KillByTargetWithAndWithoutCompleting) {
    float a = 0, b = 0, other = 0;
    int aDone = 0, bDone = 0;
    Float(a, 1, 1).OnComplete([&] { ++aDone; });
    auto h2 = tweens.To([&] { return a; }, [&](float x) { a = x; }, 1.0f, 1.0f, &a).SetDelay(5);
    Float(b, 1, 1).OnComplete([&] { ++bDone; });
    Float(other, 1, 1);
    world.RunFrames(30, kFrame);
    const float aHalf = a;

    EXPECT_EQ(tweens.Kill(&a), 2);
    EXPECT_FALSE(tweens.IsTweening(&a));
    EXPECT_FALSE(h2.IsActive());
    EXPECT_EQ(tweens.Kill(&b, true), 1);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_EQ(bDone, 1);
    world.RunFrames(60, kFrame);
    EXPECT_FLOAT_EQ(a, aHalf);  // stopped where it was, no completion
    EXPECT_EQ(aDone, 0);
    EXPECT_FLOAT_EQ(other, 1.0f);  // untouched target ran on
    EXPECT_EQ(tweens.Kill(nullptr), 0);
}

TEST_F(TweenTest, KillAllAndKillingFromInsideCallbacks) {
    float a = 0, b = 0;
    int bDone = 0;
    Float(b, 1, 1).OnComplete([&] { ++bDone; });
    // The tween kills the other one and then itself, completing, from its update.
    Float(a, 1, 1).OnUpdate([&] {
        if (a > 0.5f) {
            tweens.Kill(&b);
            tweens.Kill(&a, true);
        }
    });
    world.RunFrames(60, kFrame);
    EXPECT_EQ(tweens.ActiveCount(), 0);
    EXPECT_EQ(bDone, 0);
    float c = 0, d = 0;
    Float(c, 1, 1);
    Float(d, 1, 1).SetLoops(-1);
    EXPECT_EQ(tweens.KillAll(true), 2);
    EXPECT_FLOAT_EQ(c, 1.0f);
    EXPECT_FLOAT_EQ(d, 1.0f);
    // Completing from outside the tick, with a completion that kills and starts others.
    float e = 0, f = 0, g = 0;
    Float(f, 1, 1);
    Float(e, 1, 1).OnComplete([&] {
        tweens.Kill(&f);
        Float(g, 1, 0.5f);
    });
    EXPECT_EQ(tweens.Kill(&e, true), 1);
    EXPECT_FALSE(tweens.IsTweening(&f));
    world.RunFrames(30, kFrame);
    EXPECT_FLOAT_EQ(g, 1.0f);
    EXPECT_FLOAT_EQ(f, 0.0f);
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensOnly) {
    float scaled = 0, unscaled = 0;
    Float(scaled, 1, 1);
    Float(unscaled, 1, 1).SetUpdate(true);
    world.RunFrames(30, kFrame);
    world.SetTimeScale(0);
    world.RunFrames(15, kFrame);
    EXPECT_NEAR(scaled, 0.5f, 1e-3f);
    EXPECT_NEAR(unscaled, 0.75f, 1e-3f);
    world.SetTimeScale(2);
    world.RunFrames(15, kFrame);
    EXPECT_FLOAT_EQ(scaled, 1.0f);
    EXPECT_FLOAT_EQ(unscaled, 1.0f);
}

TEST_F(TweenTest, ChainedThroughCompletionsCarryLeftoverTime) {
    // Ten 0.1 s steps, each started from the previous one's completion, on 1/30 s frames:
    // without the carried leftover every link would lose part of a frame.
    float v = 0;
    int finishedAtFrame = -1, frame = 0;
    std::function<void(int)> link = [&](int i) {
        Float(v, static_cast<float>(i + 1), 0.1f).OnComplete([&, i] {
            if (i + 1 < 10)
                link(i + 1);
            else
                finishedAtFrame = frame;
        });
    };
    link(0);
    for (frame = 1; frame <= 40 && finishedAtFrame < 0; ++frame) world.Frame(1.0 / 30.0);
    EXPECT_EQ(finishedAtFrame, 30);
    EXPECT_FLOAT_EQ(v, 10.0f);
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    jh::test::ExpectLoggedErrors();
    float a = 0, b = 0;
    int late = 0;
    world.AddHook(LoopPhase::Late, [&] { ++late; });
    Float(a, 1, 0.1f).OnComplete([] { throw std::runtime_error("boom"); });
    Float(b, 1, 0.2f);
    float c = 0;
    // A throwing setter is reported once and its tween dropped.
    tweens.To([&] { return c; }, [](float) { throw std::runtime_error("bad setter"); }, 1.0f, 1.0f);
    const int errors = Log::ErrorCount();
    world.RunFrames(12, kFrame);
    EXPECT_EQ(Log::ErrorCount() - errors, 2);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_EQ(late, 12);
    world.RunFrames(12, kFrame);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_EQ(Log::ErrorCount() - errors, 2);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, PauseAndPlay) {
    float v = 0;
    auto h = Float(v, 1, 1);
    world.RunFrames(30, kFrame);
    h.Pause();
    EXPECT_FALSE(h.IsPlaying());
    EXPECT_TRUE(h.IsActive());
    world.RunFrames(30, kFrame);
    EXPECT_NEAR(v, 0.5f, 1e-3f);
    h.Play();
    world.RunFrames(30, kFrame);
    EXPECT_FLOAT_EQ(v, 1.0f);
}

TEST_F(TweenTest, ValueTypesAndDelayedCall) {
    Color col = Color::Black();
    Vec2 size{10, 20};
    double money = 0;
    int called = 0;
    tweens.To([&] { return col; }, [&](const Color& c) { col = c; }, Color(1, 0.5f, 0, 0), 1.0f, &col);
    tweens.To([&] { return size; }, [&](const Vec2& s) { size = s; }, Vec2(12, 21), 1.0f, &size);
    tweens.FromTo<double>([&](double m) { money = m; }, 100.0, 200.0, 1.0f);
    tweens.DelayedCall(0.5f, [&] { ++called; });
    world.RunFrames(30, kFrame);
    EXPECT_NEAR(money, 150.0, 1e-3);
    EXPECT_NEAR(col.g, 0.25f, 1e-3f);
    EXPECT_EQ(called, 1);
    world.RunFrames(30, kFrame);
    EXPECT_EQ(col, Color(1, 0.5f, 0, 0));
    EXPECT_EQ(size, Vec2(12, 21));
    EXPECT_DOUBLE_EQ(money, 200.0);
}

TEST_F(TweenTest, TweensOfADestroyedObjectStopSilently) {
    GameObject& go = world.CreateObject("box");
    DOMoveX(go.transform(), 10, 1);
    world.RunFrames(10, kFrame);
    world.DestroyImmediate(go);
    const int errors = Log::ErrorCount();
    world.RunFrames(10, kFrame);  // would write into freed memory without the owner check
    EXPECT_EQ(tweens.ActiveCount(), 0);
    EXPECT_EQ(Log::ErrorCount(), errors);
}

// A scene built again in the same frame (a load that met a damaged value) frees the objects and
// makes new ones, which the allocator may put at the same addresses: a tween of the old object
// must not take the new one for its owner.
TEST_F(TweenTest, ATweenOfAFreedObjectStopsEvenWhenANewObjectTakesItsAddress) {
    GameObject* old = &world.CreateObject("old speaker");
    float volume = 0;
    tweens.To([&] { return volume; }, [&](float v) { volume = v; }, 1.0f, 1.0f, &volume, old);
    world.DestroyImmediate(*old);
    std::vector<GameObject*> made;
    while (made.size() < 64 && (made.empty() || made.back() != old)) made.push_back(&world.CreateObject("new speaker"));
    if (made.back() != old) GTEST_SKIP() << "the allocator gave the freed address to no new object";
    world.RunFrames(10, kFrame);
    EXPECT_EQ(volume, 0.0f);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

// Every ease starts at 0 and ends at 1; a few inner points pin the curves' shapes.
TEST(EaseTest, EndpointsAndShapes) {
    for (int i = 0; i < static_cast<int>(Ease::Count); ++i) {
        const Ease e = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(EaseName(e)));
        EXPECT_FLOAT_EQ(EvaluateEase(e, 0.0f), 0.0f);
        EXPECT_NEAR(EvaluateEase(e, 1.0f), 1.0f, 1e-6f);
        Ease parsed = Ease::Linear;
        EXPECT_TRUE(ParseEase(EaseName(e), parsed));
        EXPECT_EQ(parsed, e);
    }
    struct Point {
        Ease ease;
        float t, value;
    };
    const Point points[] = {
        {Ease::Linear, 0.3f, 0.3f},      {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InCubic, 0.5f, 0.125f},   {Ease::OutCubic, 0.5f, 0.875f},   {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutQuad, 0.5f, 0.5f},   {Ease::InOutSine, 0.5f, 0.5f},    {Ease::InSine, 0.5f, 0.29289f},
        {Ease::OutExpo, 0.5f, 0.96875f}, {Ease::InCirc, 0.6f, 0.2f},       {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InOutBack, 0.5f, 0.5f},   {Ease::InOutElastic, 0.5f, 0.5f},
    };
    for (const Point& p : points) {
        SCOPED_TRACE(std::string(EaseName(p.ease)));
        EXPECT_NEAR(EvaluateEase(p.ease, p.t), p.value, 1e-4f);
    }
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.2f), 0.0f);   // back dips before leaving
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.8f), 1.0f);  // and overshoots on arrival
    EXPECT_GT(EvaluateEase(Ease::OutElastic, 0.1f), 1.0f);
    // Flash blinks: two flashes go to the end and back.
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.5f, 2), 1.0f, 1e-6f);
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 1.0f, 2), 0.0f, 1e-6f);
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.25f, 3), 0.75f, 1e-5f);
    Ease out = Ease::OutBack;
    EXPECT_FALSE(ParseEase("Wobbly", out));
    EXPECT_EQ(out, Ease::OutBack);
}

}  // namespace
