/*
 * Checks how a spawner timer saves its piece count and due time, and how it works out what was
 * produced while time passed. Timers made in one test share the fixture's fake save and manual
 * clock, so a second timer can pick up what the first one wrote. Time is moved by hand, which is
 * why due times can be compared exactly. The last test is separate and samples the areas where
 * pieces may be placed.
 */
#include "support/SpawnersTestSupport.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "trash/GarbageParent.h"
#include "trash/SpawnerUnitTimer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

using namespace game;
using spawners_test::FakeDataProvider;
using namespace std::chrono_literals;

namespace {

engine::DateTime Start() { return engine::DateTime(std::chrono::sys_days(std::chrono::year(2024) / 5 / 1)); }

struct SpawnerTimerTest : ::testing::Test {
    SpawnerUnitTimer MakeTimer(int unitId = 0, float delay = 60, int max = 5, const char* kind = "Beach_S2_1") {
        return SpawnerUnitTimer(data, clock, SpawnerType::BEACH_2, unitId, kind, delay, max);
    }
    FakeDataProvider data;
    engine::ManualClock clock{Start()};
};

TEST_F(SpawnerTimerTest, KeysFollowTheSaveFormat) {
    EXPECT_EQ(SpawnerUnitTimer::InstancesAmountKey(SpawnerType::BEACH_2, 1), "Spawner.Instances_amount_BEACH_2_1");
    // The count key ends in the unit id, while the due time key ends in the kind name, so the two
    // values are shared differently between units.
    EXPECT_EQ(SpawnerUnitTimer::NextSpawnTimeKey(SpawnerType::BEACH_2, "Beach_S2_1"),
              "Spawner.Next_spawn_time_BEACH_2_Beach_S2_1");
    EXPECT_EQ(SpawnerUnitTimer::InstancesAmountKey(SpawnerType::GLACIER_1, 0), "Spawner.Instances_amount_GLACIER_1_0");
}

TEST_F(SpawnerTimerTest, NeverPlayedUnitStartsFull) {
    auto t = MakeTimer();
    // With nothing saved, restoring yields the maximum and also stores it, as the next line reads
    // back. A full unit has no due time, reported as -1.
    EXPECT_EQ(t.RestoreCount(), 5);
    EXPECT_EQ(t.SavedObjectsAmount(), 5);
    EXPECT_EQ(t.GetSecondsBeforeSpawn(), -1.0);
}

TEST_F(SpawnerTimerTest, ProductionWhileClosedIsRestoredAfterARestart) {
    {
        auto t = MakeTimer();
        t.SetSavedObjectsAmount(2);
        t.SetNextSpawnTime(clock.UtcNow() + 30s);  // closed 30 s before the next piece
    }
    clock.Advance(150s);
    auto reopened = MakeTimer();  // a fresh unit over the same save
    // last spawn 30 s before closing: 180 s elapsed, floor(3 + 2) = 5
    EXPECT_EQ(reopened.RestoreCount(), 5);
}

TEST_F(SpawnerTimerTest, PartialProductionKeepsThePhase) {
    auto t = MakeTimer();
    t.SetSavedObjectsAmount(1);
    t.SetNextSpawnTime(clock.UtcNow());
    clock.Advance(100s);  // last spawn 160 s ago: 2 more pieces, 20 s into the third period
    EXPECT_EQ(t.RestoreCount(), 3);
    // Three whole periods end 180 s after the last spawn and 160 s have passed, so 20 s remain.
    // Restoring therefore also moves the due time forward by the two periods it paid out.
    EXPECT_NEAR(t.GetSecondsBeforeSpawn(), 20.0, 1e-6);
}

TEST_F(SpawnerTimerTest, ClockSetBackNeverGoesBelowZero) {
    auto t = MakeTimer();
    t.SetSavedObjectsAmount(1);
    // A due time 1 h ahead with a 60 s delay puts the last spawn 3540 s in the future. That is -59
    // periods, and 1 - 59 = -58 is clamped to 0.
    t.SetNextSpawnTime(clock.UtcNow() + 1h);
    EXPECT_EQ(t.RestoreCount(), 0);
}

TEST_F(SpawnerTimerTest, CollectingFromFullStartsTheClockOnce) {
    auto t = MakeTimer();
    t.RestoreCount();
    // The argument tells whether production is already running. With false, the count drops from 5
    // to 4 and a full delay starts now.
    t.OnCollected(false);
    EXPECT_EQ(t.NextSpawnTime(), clock.UtcNow() + 60s);
    EXPECT_NEAR(t.GetSecondsBeforeSpawn(), 60.0, 1e-6);
    clock.Advance(10s);
    t.OnCollected(true);  // production already running: the due time stays
    EXPECT_EQ(t.NextSpawnTime(), clock.UtcNow() + 50s);
    EXPECT_EQ(t.SavedObjectsAmount(), 3);
    clock.Advance(50s);
    // This is 60 s after the first collection, the due moment. The count goes from 3 to 4, still
    // below 5, so another full delay begins.
    t.OnSpawned();
    EXPECT_EQ(t.SavedObjectsAmount(), 4);
    EXPECT_NEAR(t.GetSecondsBeforeSpawn(), 60.0, 1e-6);
}

TEST_F(SpawnerTimerTest, UnitsOfOneKindShareTheirDueTime) {
    auto a = MakeTimer(0);
    auto b = MakeTimer(1);
    a.SetSavedObjectsAmount(1);
    b.SetSavedObjectsAmount(4);
    a.SetNextSpawnTime(clock.UtcNow() + 5s);
    // The unit id is not part of the due time key, so b reads what a wrote, while the counts stay
    // apart.
    EXPECT_EQ(b.NextSpawnTime(), clock.UtcNow() + 5s);
    EXPECT_EQ(b.SavedObjectsAmount(), 4);
}

TEST_F(SpawnerTimerTest, DebugMultipliersRefuseUselessValues) {
    auto t = MakeTimer(0, 1.0f, 5);
    EXPECT_FALSE(t.SetMaxObjectsMultiplier(0.1f));  // 0.5 pieces
    // 5 * 2.5 = 12.5 is cut down to 12 whole pieces.
    EXPECT_TRUE(t.SetMaxObjectsMultiplier(2.5f));
    EXPECT_EQ(t.MaxObjectAmount(), 12);
    EXPECT_FALSE(t.SetSpawnDelayMultiplier(0.05f));
    EXPECT_TRUE(t.SetSpawnDelayMultiplier(0.5f));
    EXPECT_FLOAT_EQ(t.SpawnDelay(), 0.5f);
}

TEST(GarbageParentTest, ShapesStayInsideTheirArea) {
    engine::World world;
    auto& o = world.CreateObject("area");
    o.transform().SetPosition({10, 2, -5});
    auto& circle = o.AddComponent<GarbageParentShape>(GarbageParentShape::Shape::Circle, 4.0f, engine::Vec2(1, 1));
    for (int i = 0; i < 500; ++i) {
        auto p = circle.GetSpawnPosition();
        // Distance is measured in the XZ plane from the object's position (10, -5). The small
        // margin absorbs float rounding.
        EXPECT_LE(std::hypot(p.x - 10, p.z + 5), 4.0f + 1e-4f);
        EXPECT_FLOAT_EQ(p.y, 2.0f);
    }
    auto& quadObject = world.CreateObject("quad");
    quadObject.transform().SetPosition({0, 1, 0});
    quadObject.transform().SetLocalEulerAngles({0, 90, 0});  // width now runs along world Z
    auto& quad = quadObject.AddComponent<GarbageParentShape>(GarbageParentShape::Shape::Quad, 0.0f, engine::Vec2(10, 2));
    for (int i = 0; i < 500; ++i) {
        auto p = quad.GetSpawnPosition();
        // After the 90 degree turn the depth of 2 lies along X, giving 1 to either side, and the
        // width of 10 along Z, giving 5.
        EXPECT_LE(std::abs(p.x), 1.0f + 1e-4f);
        EXPECT_LE(std::abs(p.z), 5.0f + 1e-4f);
    }
    auto& point = world.CreateObject("p").AddComponent<GarbageParentShape>();
    EXPECT_EQ(point.GetSpawnPosition(), point.transform().Position());
    auto& bad = world.CreateObject("bad").AddComponent<GarbageParentShape>(static_cast<GarbageParentShape::Shape>(7), 1.0f,
                                                                           engine::Vec2(1, 1));
    // An unknown shape value passes construction and throws when a position is asked for.
    EXPECT_THROW(bad.GetSpawnPosition(), std::out_of_range);
}

}  // namespace
