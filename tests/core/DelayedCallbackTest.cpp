/*
 * Drives the delayed callback queue with a hand-moved clock, so no test sleeps and each due time
 * is exact to the millisecond. Invoke queues an action with a delay, the test advances the clock,
 * and FixedUpdate runs what has become due; moving the clock alone runs nothing. Actions add their
 * names to a shared log, whose order is then compared. The tests also cover removal, a throwing
 * action, refused delays and the underlying priority queue.
 */
#include "core/utils/DelayedCallback.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using game::DelayedCallback;
using game::DelayedCallbackAction;
using namespace std::chrono_literals;

namespace {
// The clock is declared before the callbacks because they are constructed with it; members are
// initialized in declaration order.
struct Fixture : ::testing::Test {
    engine::ManualClock clock{engine::DateTime(1'700'000'000'000ms)};
    DelayedCallback callbacks{clock};
    std::vector<std::string> log;
    // Each call builds a new action, even for the same name, which matters where actions are
    // compared. The action refers to this fixture's log, so it must not outlive the fixture.
    DelayedCallbackAction Log(std::string name) {
        return DelayedCallbackAction([this, name] { log.push_back(name); });
    }
};

// Tock has the same signature as Tick, so the two can be told apart only by which member is bound.
struct Owner {
    int calls = 0;
    void Tick() { ++calls; }
    void Tock() {}
};
}  // namespace

TEST_F(Fixture, RunsInDueOrderAndSameMillisecondInReverse) {
    callbacks.Invoke(2.0f, Log("late"));
    // "a" and "b" fall due in the same millisecond because the clock does not move between the
    // calls; the one added later runs first.
    callbacks.Invoke(1.0f, Log("a"));
    callbacks.Invoke(1.0f, Log("b"));
    callbacks.Invoke(0.5f, Log("early"));
    clock.AdvanceSeconds(0.9);
    callbacks.FixedUpdate();
    EXPECT_EQ(log, (std::vector<std::string>{"early"}));
    // Back from a minute in the background: everything due runs at the first step, in due order.
    clock.AdvanceSeconds(60);
    callbacks.FixedUpdate();
    EXPECT_EQ(log, (std::vector<std::string>{"early", "b", "a", "late"}));
    EXPECT_EQ(callbacks.PendingCount(), 0u);
}

TEST_F(Fixture, DueExactlyAtPassTimeWaitsAndZeroDelayFromInsideWaitsAStep) {
    callbacks.Invoke(1.0f, DelayedCallbackAction([this] {
                         log.push_back("outer");
                         // Due at the very time of the running pass. Since an entry runs only once
                         // its time has passed, this one waits for a later step, and an action
                         // that keeps requeuing itself with no delay cannot trap a pass in an
                         // endless loop.
                         callbacks.Invoke(0.0f, Log("inner"));
                     }));
    clock.AdvanceSeconds(1.0);  // due exactly now
    callbacks.FixedUpdate();
    EXPECT_TRUE(log.empty());
    // One millisecond past the due time is enough: due at 1000 ms, skipped at 1000, run at 1001.
    clock.Advance(1ms);
    callbacks.FixedUpdate();
    EXPECT_EQ(log, (std::vector<std::string>{"outer"}));
    clock.Advance(1ms);
    callbacks.FixedUpdate();
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(Fixture, FailingActionEndsThePassAndTheNextStepResumes) {
    callbacks.Invoke(0.1f, Log("first"));
    callbacks.Invoke(0.2f, DelayedCallbackAction([] { throw std::runtime_error("boom"); }));
    callbacks.Invoke(0.3f, Log("third"));
    clock.AdvanceSeconds(1.0);
    EXPECT_THROW(callbacks.FixedUpdate(), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    // Only "third" is left: the throwing action was taken off the queue, so it is not run again at
    // the next step.
    EXPECT_EQ(callbacks.PendingCount(), 1u);
    // The clock has not moved; "third" was already due and runs now.
    callbacks.FixedUpdate();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "third"}));
}

TEST_F(Fixture, ContainsAndRemoveUseMemberIdentityOrTheKeptAction) {
    Owner owner, other;
    callbacks.Invoke(1.0f, DelayedCallbackAction::Bind(&owner, &Owner::Tick));
    callbacks.Invoke(0.5f, DelayedCallbackAction::Bind(&owner, &Owner::Tick));
    // A freshly bound action matches a queued one when both object and member are the same, so the
    // caller need not keep the original.
    EXPECT_TRUE(callbacks.Contains(DelayedCallbackAction::Bind(&owner, &Owner::Tick)));
    EXPECT_FALSE(callbacks.Contains(DelayedCallbackAction::Bind(&other, &Owner::Tick)));
    EXPECT_FALSE(callbacks.Contains(DelayedCallbackAction::Bind(&owner, &Owner::Tock)));

    // Two queued entries match; one call removes a single entry, the one due first.
    EXPECT_TRUE(callbacks.Remove(DelayedCallbackAction::Bind(&owner, &Owner::Tick)));  // the 0.5 s one
    clock.AdvanceSeconds(0.7);
    callbacks.FixedUpdate();
    EXPECT_EQ(owner.calls, 0);
    // Now 1.2 s after the start, so the remaining entry, due at 1.0 s, runs once.
    clock.AdvanceSeconds(0.5);
    callbacks.FixedUpdate();
    EXPECT_EQ(owner.calls, 1);

    // Lambdas have no such identity: to remove one later, the caller must keep the action it
    // queued.
    auto kept = Log("kept");
    callbacks.Invoke(1.0f, kept);
    EXPECT_FALSE(callbacks.Contains(Log("kept")));  // a new lambda is another action
    EXPECT_TRUE(callbacks.Remove(kept));
    EXPECT_FALSE(callbacks.Remove(kept));
}

TEST(PriorityQueue, EmptyQueueRefusesPeekAndDequeue) {
    engine::ManualClock clock;
    game::PriorityQueue<DelayedCallback::InvokableFunction> q;
    // Caught by hand because the message text is checked as well as the type.
    try {
        q.Peek();
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Queue is empty.");
    }
    EXPECT_THROW(q.Dequeue(), std::out_of_range);
    DelayedCallback::InvokableFunction f(DelayedCallbackAction([] {}), clock.UtcNow());
    // Removing from an empty queue is an ordinary "not found", unlike Peek and Dequeue, which
    // throw.
    EXPECT_FALSE(q.Remove(f));
    q.Enqueue(f);
    EXPECT_TRUE(q.Remove(f));
    EXPECT_EQ(q.Count(), 0u);
}

TEST_F(Fixture, NonFiniteDelayIsRefused) {
    EXPECT_THROW(callbacks.Invoke(std::numeric_limits<float>::infinity(), Log("x")), std::out_of_range);
    EXPECT_THROW(callbacks.Invoke(std::numeric_limits<float>::quiet_NaN(), Log("x")), std::out_of_range);
    // The delay is refused before anything is queued, so a failed Invoke leaves no entry behind.
    EXPECT_EQ(callbacks.PendingCount(), 0u);
}
