// The arcade movement core's formulas and the truck's health.
#include "support/TruckTestSupport.h"

#include "truck/HealthAgent.h"
#include "truck/HealthController.h"
#include "truck/MovementCore.h"
#include "truck/MovementCoreAgent.h"

#include <gtest/gtest.h>

using namespace game;
using namespace truck_test;

namespace {

// A stick the test sets by hand. The three getters read the same vector, so the axes and the
// direction cannot disagree.
struct StickInput final : IPlayerInputService {
    engine::Vec2 dir{0, 0};
    float Vertical() const override { return dir.y; }
    float Horizontal() const override { return dir.x; }
    engine::Vec2 Direction() const override { return dir; }
};

// A core wired to a bare agent, with counters for its events. Members are built in declaration
// order and core's initializer uses config and input, so those two must stay above it. Tests
// change config after construction and expect the next step to use the new values.
struct Drive {
    engine::World world;
    MovementCoreConfig config;  // defaults
    StickInput input;
    MovementCore core{config, input, nullptr};
    MovementCoreAgent* agent;
    int stopped = 0, started = 0, driftStarted = 0, driftEnded = 0;
    // The handlers capture this, so a Drive must stay where it was built; a copy would leave them
    // counting into the old object.
    Drive() {
        agent = &world.CreateObject("truck").AddComponent<MovementCoreAgent>();
        core.SetAgent(*agent);
        core.MoveStopped.Subscribe([this] { ++stopped; });
        core.MoveStarted.Subscribe([this] { ++started; });
        core.DriftStarted.Subscribe([this] { ++driftStarted; });
        core.DriftEnded.Subscribe([this] { ++driftEnded; });
    }
    // Calls the core directly without running world frames. Each DoMove is one step of 0.02 s, so
    // 50 steps make a second.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) core.DoMove();
    }
};

}  // namespace

TEST(MovementCore, SpeedCurveUpAndDown) {
    Drive d;
    // The resting drift value alternates between 0 and -dt and brakes a little; leave that out here.
    d.config.DriftBrakingRate = 0;
    d.input.dir = {0, 1};
    d.Steps(50);                                                              // one second
    // Each step closes 2 % of the gap to the top speed of 20, which leaves a gap of 20 * 0.98^n.
    // After 50 steps 0.98^50 is about 0.364, so the speed is about 12.7.
    EXPECT_NEAR(d.core.CurrentSpeed(), 20 * (1 - std::pow(0.98, 50)), 0.01);  // about 63 %
    d.Steps(500);
    float top = d.core.CurrentSpeed();
    EXPECT_NEAR(top, 20, 0.01);
    d.input.dir = {0, 0};
    d.Steps(1);
    // Braking per second is the current speed, capped at 20, plus a constant 20. Near the top that
    // is 40, so one step of 0.02 s takes off about 0.8.
    EXPECT_NEAR(top - d.core.CurrentSpeed(), (std::min(top, 20.0f) + 20) * 0.02f, 1e-3);  // 40 per s² at 20
    d.Steps(100);
    // By the same formula the truck needs about 35 steps to stop, so 100 are plenty. The exact
    // comparison also shows that braking ends at 0 and does not run into reverse.
    EXPECT_EQ(d.core.CurrentSpeed(), 0);
}

TEST(MovementCore, IdleTruckReportsStoppedEveryStepAndStaysPut) {
    Drive d;
    d.Steps(5);
    // MoveStopped is raised on each idle step, not just on the change from moving to standing, so
    // handlers must cope with repeats.
    EXPECT_EQ(d.stopped, 5);
    EXPECT_EQ(d.started, 0);
    EXPECT_EQ(d.agent->transform().Position(), engine::Vec3(0, 0, 0));
}

TEST(MovementCore, StandingTruckNeverTurns) {
    Drive d;
    d.config.AccelerationRate = 0;  // the stick is pushed but the speed stays 0
    d.input.dir = {1, 0};
    d.Steps(50);
    EXPECT_EQ(d.agent->transform().Forward(), engine::vec3::Forward);
    // The target angle still turns to the stick, where (1, 0) means 90 degrees from forward. Only
    // the truck's own rotation waits for speed.
    EXPECT_NEAR(d.core.TargetRotationAngle(), 90, 0.5);
}

TEST(MovementCore, DriftStartsAndEndsAtOneTenth) {
    Drive d;
    d.input.dir = {0, 1};
    d.Steps(400);              // full speed straight ahead
    // This swings the stick from straight ahead to about 101 degrees, far enough from the truck's
    // heading to build up drift.
    d.input.dir = {1, -0.2f};  // hard right
    float maxDrift = 0;
    // Stops at the step that raises DriftStarted, or after 40 steps (0.8 s). The largest value
    // seen up to then therefore shows where the threshold was crossed.
    for (int i = 0; i < 40 && d.driftStarted == 0; ++i) {
        d.Steps(1);
        maxDrift = std::max(maxDrift, std::abs(d.core.DriftValue()));
    }
    EXPECT_EQ(d.driftStarted, 1);
    EXPECT_GE(maxDrift, 0.1f);
    d.input.dir = {0, 0};
    // Four seconds without input let the drift value sink back under the threshold, which must
    // raise DriftEnded once and not flicker around 0.1.
    d.Steps(200);
    EXPECT_EQ(d.driftEnded, 1);
    EXPECT_LT(std::abs(d.core.DriftValue()), 0.1f);
}

TEST(MovementCore, RotationFormulaRoundsToTwoDecimals) {
    // The formula is x' = x cos - z sin and z' = x sin + z cos, so a positive angle turns forward
    // towards negative x. Here cos 30 is 0.866, rounded to 0.87.
    engine::Vec3 v = MovementCore::RotateVectorByYAxis({0, 0, 1}, 30);  // cos .87, sin .5
    EXPECT_FLOAT_EQ(v.x, -0.5f);
    EXPECT_FLOAT_EQ(v.z, 0.87f);
    engine::Vec3 w = MovementCore::RotateVectorByYAxis({1, 0, 0}, -90);
    // The float cosine of 90 degrees is a tiny non-zero number, and EXPECT_FLOAT_EQ leaves almost
    // no room around 0. The rounding to two decimals is what makes this exact.
    EXPECT_FLOAT_EQ(w.x, 0.0f);
    EXPECT_FLOAT_EQ(w.z, -1.0f);
    MovementCore::RotationMethod bad = static_cast<MovementCore::RotationMethod>(7);
    Drive d;
    EXPECT_THROW(d.core.SetRotationMethod(bad), std::out_of_range);
    EXPECT_THROW(d.core.SetMaxSpeed(-1), std::out_of_range);
    // The refused speed must leave the config as it was.
    EXPECT_EQ(d.config.MaxMovementSpeed, 20);
}

TEST(HealthController, DamageHealingAndMaximum) {
    FakeCharacteristics chars;
    HealthController h;
    h.SetCharacteristicsManager(chars);
    std::vector<std::int64_t> changes;
    int ended = 0, maxChanged = 0;
    h.HealthChanged.Subscribe([&](const HealthChangedEventArgs& e) { changes.push_back(e.ChangedValue); });
    h.HealthEnded.Subscribe([&] { ++ended; });
    h.MaxHealthChanged.Subscribe([&] { ++maxChanged; });

    h.SetDamageResistance(0.5f);
    h.ApplyDamage(3);
    // The resistance is the factor the damage is multiplied by: 3 * 0.5 gives a change of -1.5,
    // floored to -2, so 10 becomes 8. Rounding goes against the truck.
    EXPECT_EQ(h.CurrentHealth(), 8);  // floor(-1.5) = -2
    h.ApplyDamage(4);
    h.ApplyDamage(4);
    EXPECT_EQ(h.CurrentHealth(), 4);
    h.SetMaxHealthAmount(15);
    // Raising the maximum keeps the share of health, not the points: 4 of 10 becomes 6 of 15.
    EXPECT_EQ(h.CurrentHealth(), 6);
    EXPECT_EQ(maxChanged, 1);
    changes.clear();
    h.SetDamageResistance(0);
    h.ApplyDamage(5);
    // A factor of 0 lets no damage through, yet HealthChanged is still raised with a change of 0.
    // Listeners must not take the event itself as proof of a loss.
    EXPECT_EQ(changes, std::vector<std::int64_t>{0});
    h.Append(100);
    // Healing is capped at the maximum, so 100 points fill the truck to 15 and no further.
    EXPECT_TRUE(h.HealthIsFully());
    EXPECT_THROW(h.Append(-1), std::out_of_range);
    EXPECT_THROW(h.ApplyDamage(-1), std::out_of_range);
    // A maximum must be at least 1, while damage and healing refuse just negative amounts.
    EXPECT_THROW(h.SetMaxHealthAmount(0), std::out_of_range);
    h.SetDamageResistance(1);
    h.Kill();
    h.ApplyDamage(1);
    EXPECT_EQ(ended, 2);  // the controller reports every call that leaves 0
}

// The agent puts a gate in front of the controller. The controller alone would report the end
// again for damage at 0, as the test above shows, while the agent reports it once and drops later
// damage and healing.
TEST(HealthAgent, AWreckEndsOnceAndTakesNothingMore) {
    engine::World world;
    FakeCharacteristics chars;
    HealthController h;
    h.SetCharacteristicsManager(chars);
    auto& agent = world.CreateObject("truck").AddComponent<HealthAgent>();
    agent.Initialize(h);
    int ended = 0;
    agent.HealthEnded.Subscribe([&] { ++ended; });
    agent.Kill();
    agent.ApplyDamage(5);
    agent.Append(5);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(h.CurrentHealth(), 0);
    EXPECT_FALSE(agent.IsAlive());
}
