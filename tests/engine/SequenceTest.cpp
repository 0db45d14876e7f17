/*
 * Checks tween sequences: how appended, joined, inserted and prepended parts are laid on one
 * timeline, and how loops, kills and time scale act on the whole. Each test builds a sequence in
 * full before the first tick, because a started sequence takes no more parts. Time is then
 * advanced through the world or the tween manager, and the tweened floats, the counters or the
 * shared log of callback names are compared with the timeline worked out by hand.
 */
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/TweenManager.h"
#include "support/ExpectedErrors.h"
#include "support/TweenFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class SequenceTest : public TweenFixture {
protected:
    std::function<void()> Note(std::string s) {
        // The text is copied into the callback, but the log is reached through this, so the
        // callback must not outlive the fixture.
        return [this, s] { log.push_back(s); };
    }

    std::vector<std::string> log;
};

TEST_F(SequenceTest, CallbacksAndCompletionsRunInTimelineOrderWhateverTheFrameLength) {
    // Small frames, then a single tick longer than the whole sequence: the order is the same.
    for (double step : {kFrame, 5.0}) {
        SCOPED_TRACE(step);
        log.clear();
        float a = 0, b = 0, c = 0;
        Sequence s = tweens.CreateSequence();
        // The timeline: a runs 0 to 0.2, the gap ends at 0.3 where mid fires, b runs 0.3 to 0.5
        // and c, joined to b's start, 0.3 to 0.4. So c completes before b although it was added
        // later.
        s.InsertCallback(0, Note("start"))
            .Append(Float(a, 1, 0.2f).OnComplete(Note("a")))
            .AppendInterval(0.1f)
            .AppendCallback(Note("mid"))
            .Append(Float(b, 1, 0.2f).OnComplete(Note("b")))
            .Join(Float(c, 1, 0.1f).OnComplete(Note("c")))
            .OnComplete(Note("sequence"));
        EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
        // Stops once the sequence is over; the cap of 60 ticks keeps a sequence that never ends
        // from hanging the test.
        for (int i = 0; i < 60 && s.IsActive(); ++i) tweens.Tick(static_cast<float>(step), static_cast<float>(step));
        const std::vector<std::string> expected{"start", "a", "mid", "c", "b", "sequence"};
        EXPECT_EQ(log, expected);
        EXPECT_FLOAT_EQ(a + b + c, 3.0f);
    }
}

TEST_F(SequenceTest, TenShortStepsOnCoarseFramesEndOnTheRightFrame) {
    float v = 0;
    int doneAt = -1, frame = 0;
    Sequence s = tweens.CreateSequence();
    for (int i = 0; i < 10; ++i) s.Append(Float(v, static_cast<float>(i + 1), 0.1f));
    s.OnComplete([&] { doneAt = frame; });
    // The completion callback reads frame by reference, so the counter is declared outside the
    // loop and starts at 1 to equal the number of frames run.
    for (frame = 1; frame <= 40 && doneAt < 0; ++frame) {
        world.Frame(1.0 / 30.0);
        // Half a second is five steps of 0.1 s, each adding 1, so the value stands at 5.
        if (frame == 15) {
            EXPECT_NEAR(v, 5.0f, 1e-4f);
        }
    }
    EXPECT_EQ(doneAt, 30);
    EXPECT_FLOAT_EQ(v, 10.0f);
}

TEST_F(SequenceTest, Loops) {
    struct Case {
        LoopType type;
        float atQuarterOfLoop2;
        float atEnd;
    };
    // Two tweens on one value: 0 → 1 over 0.5 s, then → 2 over 0.5 s; two loops.
    const Case cases[] = {{LoopType::Restart, 0.5f, 2.0f}, {LoopType::Yoyo, 1.5f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        float v = 0;
        int marks = 0, completes = 0;
        Sequence s = tweens.CreateSequence();
        s.Append(Float(v, 1, 0.5f)).AppendCallback([&] { ++marks; }).Append(Float(v, 2, 0.5f));
        s.SetLoops(2, c.type).OnComplete([&] { ++completes; });
        world.RunFrames(75, kFrame);  // 1.25 s
        // A quarter into the second loop, Restart is half way through 0 to 1, giving 0.5, while
        // Yoyo has come back half way from 2 to 1, giving 1.5.
        EXPECT_NEAR(v, c.atQuarterOfLoop2, 1e-3f);
        world.RunFrames(60, kFrame);
        EXPECT_FLOAT_EQ(v, c.atEnd);
        EXPECT_EQ(marks, 2);  // once per leg, also when the yoyo leg passes it backwards
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(SequenceTest, EndlessSequenceRunsUntilKilledByHandle) {
    float v = 0;
    int laps = 0;
    Sequence s = tweens.CreateSequence();
    s.Append(Float(v, 1, 0.25f)).AppendInterval(0.25f).AppendCallback([&] { ++laps; }).SetLoops(-1);
    world.RunFrames(600, kFrame);  // 10 s = 20 laps
    // A lap lasts 0.5 s, and the 20th ends right on the last frame, where rounding may leave it
    // one frame short.
    EXPECT_GE(laps, 19);
    EXPECT_LE(laps, 20);
    EXPECT_TRUE(s.IsActive());
    s.Kill();
    EXPECT_FALSE(s.IsActive());
    world.RunFrames(60, kFrame);
    EXPECT_LE(laps, 20);
}

TEST_F(SequenceTest, InsertPrependIntervalAndDelays) {
    float a = 0, b = 0, c = 0;
    Sequence s = tweens.CreateSequence();
    // The prepended gap moves a to 0.5 to 1.0. The insert comes after that, so b keeps 0.25 to
    // 0.75. Then c is appended at 1.0, waits out its delay until 1.5 and ends at 2.0.
    s.Append(Float(a, 1, 0.5f)).PrependInterval(0.5f).Insert(0.25f, Float(b, 1, 0.5f)).Append(Float(c, 1, 0.5f).SetDelay(0.5f));
    EXPECT_FLOAT_EQ(s.Duration(), 2.0f);
    world.RunFrames(30, kFrame);  // 0.5 s
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_NEAR(b, 0.5f, 1e-3f);
    world.RunFrames(45, kFrame);  // 1.25 s
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FLOAT_EQ(c, 0.0f);  // inside its own delay
    world.RunFrames(45, kFrame);
    EXPECT_FLOAT_EQ(c, 1.0f);
}

TEST_F(SequenceTest, KillByAdoptedTargetCompletesEverythingInOrder) {
    float v = 0, w = 0;
    Sequence s = tweens.CreateSequence();
    TweenHandle inner = Float(v, 1, 0.5f).OnComplete(Note("inner"));
    s.Append(inner).AppendCallback(Note("cb")).Append(Float(w, 3, 0.5f)).OnComplete(Note("sequence"));
    world.RunFrames(6, kFrame);
    EXPECT_TRUE(inner.IsActive());  // nested tweens live as long as their sequence
    EXPECT_EQ(tweens.Kill(&v), 1);  // the sequence took the first tween's target
    // The sequence is already dead, so asking for completion now finds nothing and runs no
    // callback; the log stays empty for the second half.
    EXPECT_EQ(tweens.Kill(&v, true), 0);
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(inner.IsActive());

    // Here the sequence is given a target of its own. The address of the log serves only as a key
    // to kill by.
    Sequence t = tweens.CreateSequence(&log);
    t.Append(Float(v, 2, 0.5f).OnComplete(Note("inner"))).AppendCallback(Note("cb")).Append(Float(w, 3, 0.5f));
    t.OnComplete(Note("sequence"));
    world.RunFrames(6, kFrame);
    EXPECT_EQ(tweens.Kill(&log, true), 1);
    EXPECT_FLOAT_EQ(v, 2.0f);
    EXPECT_FLOAT_EQ(w, 3.0f);
    const std::vector<std::string> expected{"inner", "cb", "sequence"};
    EXPECT_EQ(log, expected);
}

TEST_F(SequenceTest, RefusesStartedTweensAndStartedSequences) {
    jh::test::ExpectLoggedErrors();
    float v = 0, w = 0;
    TweenHandle running = Float(v, 1, 1);
    world.RunFrames(1, kFrame);
    Sequence s = tweens.CreateSequence();
    const int errors = Log::ErrorCount();
    s.Append(running).Append(Float(w, 1, 0.5f));
    EXPECT_EQ(Log::ErrorCount() - errors, 1);
    // Only the second tween was taken: the refused one adds no length and does not spoil the rest
    // of the chain.
    EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
    world.RunFrames(1, kFrame);
    float late = 0;
    s.Append(Float(late, 1, 0.5f));  // too late: stays a tween of its own
    EXPECT_EQ(Log::ErrorCount() - errors, 2);
    EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
    world.RunFrames(60, kFrame);
    // Refused tweens still play by themselves to their ends.
    EXPECT_FLOAT_EQ(v, 1.0f);
    EXPECT_FLOAT_EQ(w, 1.0f);
    EXPECT_FLOAT_EQ(late, 1.0f);
}

TEST_F(SequenceTest, ScaledSequenceFreezesAtTimeScaleZeroUnscaledGoesOn) {
    float a = 0, b = 0;
    Sequence scaled = tweens.CreateSequence();
    scaled.Append(Float(a, 1, 1));
    Sequence real = tweens.CreateSequence();
    real.Append(Float(b, 1, 1)).SetUpdate(true);
    world.SetTimeScale(0);
    world.RunFrames(30, kFrame);
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_NEAR(b, 0.5f, 1e-3f);
}

}  // namespace
