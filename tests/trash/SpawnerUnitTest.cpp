/*
 * Runs composite and disposable spawners in a small simulated world and checks production,
 * locking, barriers, pop-ups and saved progress. The fixture owns the save, the experience and the
 * clock, while a Game owns the world, pool and storage, so building a second Game in one test acts
 * as a restart. Spawners finish their setup during world frames, so tests run a frame or two after
 * Initialize before they look at the result. Collection is imitated by Complete, which skips the
 * timed collecting.
 */
#include "support/SpawnersTestSupport.h"

#include "economy/PlayerResourceService.h"
#include "engine/base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "support/ExpectedErrors.h"
#include "trash/Barrier.h"
#include "trash/CompositeSpawner.h"
#include "trash/GarbageParent.h"
#include "trash/ITrashPool.h"
#include "trash/Trash.h"
#include "trash/TrashCatalog.h"
#include "trash/TrashSpawnerDisposable.h"
#include "truck/TrashStorage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

using namespace game;
using spawners_test::FakeDataProvider;
using spawners_test::FakeExperience;
using namespace std::chrono_literals;

namespace {

// Builds plain trash objects; counts what it hands out and takes back.
class FakeTrashPool final : public ITrashPool {
public:
    explicit FakeTrashPool(engine::World& w) : world(w) {}
    // The answer follows the ready flag, and the call counter lets a test prove that nothing was
    // loaded.
    bool PrepareAsset(const std::string&) override {
        ++prepareCalls;
        return ready;
    }
    // Builds a new object on each call, so the created counter shows whether a spawner reused its
    // pieces or asked for more.
    Trash& NewTrash(const std::string&, engine::Transform* parent) override {
        auto& o = world.CreateObject("trash", parent);
        o.AddComponent<engine::BoxCollider>();
        auto& t = o.AddComponent<Trash>();
        t.Initialize(nullptr);
        ++created;
        return t;
    }
    // Counts the return and leaves the object in the world, so a returned piece is not handed out
    // again.
    void ReturnTrash(const std::string&, Trash&) override { ++returned; }
    engine::World& world;
    bool ready = true;
    int prepareCalls = 0, created = 0, returned = 0;
};

// Imitates a finished collection at once. The state changes before the event is raised, the same
// order a real collection has, so listeners find the piece already waiting for setup. The config
// is read first and travels with the event.
void Complete(Trash& t) {
    const TrashConfig* config = t.TrashConfig();
    t.SwitchState(TrashStateKind::AwaitingSetupTrashState);
    t.CollectingStopped.Invoke({ReasonStoppingCollecting::COLLECTING_COMPLETED, &t, config, nullptr});
}

// A collected piece stays in the unit's list and waits there for setup, so the list size says
// nothing about how many pieces are on show. Pieces in that state are left out of the count.
int CountVisible(const CompositeSpawnerUnit& u) {
    int n = 0;
    for (auto* t : u.InternalTrash()) n += t->CurrentState() != TrashStateKind::AwaitingSetupTrashState;
    return n;
}

// One running game: a world over a shared save and clock, so a test can "restart" it.
struct Game {
    Game(FakeDataProvider& data, engine::ManualClock& clock, FakeExperience& exp)
        : clock(clock), pool(world), resources(data), storage(data, exp, resources) {
        // Quiet mode is a global log setting, so the destructor has to switch it back for the
        // tests that follow.
        engine::Log::SetQuiet(true);
        world.SetClock(clock);
        storage.SetStorageVolume(1000);
    }
    ~Game() { engine::Log::SetQuiet(false); }
    // Builds one area and one start point per unit, in unit order, because views are matched to
    // units by position. Barriers are matched by index too, and units beyond the end of that list
    // get none. Data and views must be in place before Initialize. The data is passed by address,
    // so the caller keeps it alive as long as the spawner.
    CompositeSpawner& MakeSpawner(const CompositeSpawnerData& spawnerData, FakeDataProvider& data, FakeExperience& exp,
                                  std::vector<Barrier*> barriers = {}) {
        auto& o = world.CreateObject("spawner");
        auto& s = o.AddComponent<CompositeSpawner>();
        s.SetData(&spawnerData);
        for (std::size_t i = 0; i < spawnerData.Units.size(); ++i) {
            auto& area = world.CreateObject("area", &o.transform())
                             .AddComponent<GarbageParentShape>(GarbageParentShape::Shape::Circle, 3.0f, engine::Vec2(1, 1));
            auto& start = world.CreateObject("start", &o.transform());
            start.transform().SetLocalPosition({0, 5, 20});
            CompositeSpawnerUnit::UnitViewItems v;
            v.GarbageParent = &area;
            v.TrashAppearingStartPoint = &start.transform();
            if (i < barriers.size()) {
                v.HasBarrier = true;
                v.Barrier = barriers[i];
            }
            s.AddUnitViewItems(v);
        }
        s.Initialize(data, storage, exp, pool);
        return s;
    }
    // Moves the clock and the world together in steps of 1/60 s, the clock first so that the frame
    // sees the new time. Adding 0.5 rounds the frame count to the nearest whole number, so 20.5 s
    // gives 1230 frames.
    void RunSeconds(double seconds) {
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) {
            clock.AdvanceSeconds(1.0 / 60.0);
            world.Frame(1.0 / 60.0);
        }
    }
    engine::ManualClock& clock;
    // Members are built in declaration order: the world must come before the pool that refers to
    // it, and the resources before the storage that takes them.
    engine::World world;
    FakeTrashPool pool;
    PlayerResourceService resources;
    TrashStorage storage;
};

class SpawnerUnitTest : public ::testing::Test {
protected:
    // The addresses of catalog entries are kept for the whole test, which relies on the catalog
    // not moving earlier entries when more are added.
    void SetUp() override {
        beach = &catalog.AddConfig({"beach_bottle", TrashType::Beach_S1_1, 1, 2.0, 1.0f, 1});
        polygon = &catalog.AddConfig({"tire", TrashType::Polygon_S1_1, 1, 2.0, 1.0f, 1});
        beachPair = &catalog.AddPair({"beach_bottle_pair", beach, "bottle"});
        polygonPair = &catalog.AddPair({"tire_pair", polygon, "tire"});
    }
    // By default a unit has no conditions, so it is open from the start, and it begins full and
    // shows no timer.
    SpawnerUnitData Unit(const TrashModelPair* pair, int max, float delay, std::vector<AccessCondition> conditions = {},
                         bool emptyByDefault = false, bool hasTimer = false) {
        SpawnerUnitData u;
        u.TrashModelPair = pair;
        u.MaxObjectsAmount = max;
        u.SpawnDelay = delay;
        u.EmptyByDefault = emptyByDefault;
        u.HasTimer = hasTimer;
        u.Conditions = std::move(conditions);
        return u;
    }
    TrashCatalog catalog;
    const TrashConfig* beach = nullptr;
    const TrashConfig* polygon = nullptr;
    const TrashModelPair* beachPair = nullptr;
    const TrashModelPair* polygonPair = nullptr;
    FakeDataProvider data;
    FakeExperience exp;
    engine::ManualClock clock{engine::DateTime(std::chrono::sys_days(std::chrono::year(2024) / 5 / 1))};
};

TEST_F(SpawnerUnitTest, ProducesOverTimeAndKeepsItsClockAcrossARestart) {
    CompositeSpawnerData spawnerData{SpawnerType::BEACH_1, {Unit(beachPair, 5, 60)}};
    {
        Game game(data, clock, exp);
        auto& spawner = game.MakeSpawner(spawnerData, data, exp);
        game.world.RunFrames(2);
        ASSERT_TRUE(spawner.IsUnitsInitialized());
        auto& unit = *spawner.Units()[0];
        EXPECT_EQ(unit.AvailableTrashInside(), 5);  // a fresh unit starts full
        EXPECT_EQ(CountVisible(unit), 5);
        EXPECT_FALSE(unit.IsProducing());

        Complete(*unit.InternalTrash()[0]);
        EXPECT_EQ(unit.NextSpawnTime(), clock.UtcNow() + 60s);
        game.RunSeconds(10);
        Complete(*unit.InternalTrash()[1]);  // the clock already runs: the due time stays
        EXPECT_NEAR(unit.GetSecondsBeforeSpawn(), 50.0, 0.05);
        // 61 s have now passed since the first collection, so the piece due at 60 s has arrived: 5
        // - 2 + 1 = 4.
        game.RunSeconds(51);
        EXPECT_EQ(unit.AvailableTrashInside(), 4);
        EXPECT_EQ(unit.InternalTrash().size(), 5u);  // the free piece was set up again
        // Still the first five objects, so the new piece came from one already collected and not
        // from the pool.
        EXPECT_EQ(game.pool.created, 5);
        // About 1 s of the next period is already gone, hence the wide margin.
        EXPECT_NEAR(unit.GetSecondsBeforeSpawn(), 60.0, 1.1);
    }
    clock.Advance(30min);  // closed for half an hour
    Game restarted(data, clock, exp);
    auto& spawner = restarted.MakeSpawner(spawnerData, data, exp);
    restarted.world.RunFrames(2);
    // Half an hour holds 30 periods of 60 s, far more than the one missing piece, so the count
    // stops at the maximum. The saved count is capped as well.
    EXPECT_EQ(spawner.Units()[0]->AvailableTrashInside(), 5);
    EXPECT_EQ(data.longs["Spawner.Instances_amount_BEACH_1_0"], 5);
}

TEST_F(SpawnerUnitTest, LockedUnitOffersItsPiecesToBotsUntilTheLevelIsReached) {
    // The unit needs level 3 but is not empty by default, so its three pieces are laid while it is
    // still locked.
    CompositeSpawnerData spawnerData{SpawnerType::POLYGON_2,
                                     {Unit(polygonPair, 3, 30, {{ISpawnerCondition::Type::GetLevel, nullptr, 3}})}};
    Game game(data, clock, exp);
    auto& barrier = game.world.CreateObject("barrier").AddComponent<Barrier>();
    auto& spawner = game.MakeSpawner(spawnerData, data, exp, {&barrier});
    int opened = 0;
    auto c = spawner.OnBecameAvailable.Connect([&](CompositeSpawnerUnit&) { ++opened; });
    game.world.RunFrames(2);
    auto& unit = *spawner.Units()[0];
    ASSERT_EQ(unit.InternalTrash().size(), 3u);
    for (auto* t : unit.InternalTrash()) {
        EXPECT_FALSE(t->CanCollectByLayer(CollectingLayer::PLAYER));
        EXPECT_TRUE(t->CanCollectByLayer(CollectingLayer::BOT));
    }
    EXPECT_FALSE(barrier.IsOpen());
    // No frame runs after this call, so the notification, the barrier and the player layer must
    // all be handled inside the level change itself.
    exp.SetLevel(3);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(barrier.IsOpen());
    for (auto* t : unit.InternalTrash()) EXPECT_TRUE(t->CanCollectByLayer(CollectingLayer::PLAYER));
}

TEST_F(SpawnerUnitTest, CollectConditionOpensOnlyWithItsOwnKind) {
    // The unit produces the polygon kind but waits for two beach pieces, so the watched kind is
    // independent of what the unit holds.
    CompositeSpawnerData spawnerData{SpawnerType::BEACH_2,
                                     {Unit(polygonPair, 2, 30, {{ISpawnerCondition::Type::CollectTrash, beachPair, 2}}, true)}};
    Game game(data, clock, exp);
    auto& spawner = game.MakeSpawner(spawnerData, data, exp);
    game.world.RunFrames(2);
    auto& unit = *spawner.Units()[0];
    EXPECT_EQ(unit.InternalTrash().size(), 0u);  // empty by default while locked
    // Feeds the storage directly with no trash object, so the condition has to recognise the kind
    // from the config alone.
    auto add = [&](const TrashConfig* config) {
        game.storage.TryAddTrash({ReasonStoppingCollecting::COLLECTING_COMPLETED, nullptr, config, nullptr});
    };
    // The observer lives in the unit; evaluations show through its condition state.
    add(polygon);
    // Two pieces would satisfy the condition if the kind were ignored.
    add(polygon);
    EXPECT_FALSE(unit.IsAccessConditionsMet());
    add(beach);
    EXPECT_FALSE(unit.IsAccessConditionsMet());
    add(beach);
    EXPECT_TRUE(unit.IsAccessConditionsMet());
    EXPECT_EQ(unit.InternalTrash().size(), 2u);  // filled when it opened
}

TEST_F(SpawnerUnitTest, DisableEnableDoesNotLayASecondBatch) {
    // Empty by default matters while a unit is locked. This one has no conditions, so it still
    // starts with four pieces.
    CompositeSpawnerData spawnerData{SpawnerType::POLYGON_3, {Unit(polygonPair, 4, 20, {}, true)}};
    Game game(data, clock, exp);
    auto& spawner = game.MakeSpawner(spawnerData, data, exp);
    game.world.RunFrames(2);
    auto& unit = *spawner.Units()[0];
    ASSERT_EQ(CountVisible(unit), 4);
    Complete(*unit.InternalTrash()[0]);
    ASSERT_TRUE(unit.IsProducing());
    // Enabling again must resume from the saved count of 3. Filling the unit as on a first start
    // would bring back the piece just collected.
    spawner.SetEnabled(false);
    spawner.SetEnabled(true);
    EXPECT_EQ(CountVisible(unit), 3);
    EXPECT_EQ(unit.AvailableTrashInside(), 3);
    EXPECT_EQ(unit.SavedObjectsAmount(), 3);
    game.RunSeconds(20.5);
    EXPECT_EQ(CountVisible(unit), 4);  // one routine: one piece per delay
    EXPECT_EQ(unit.AvailableTrashInside(), 4);
}

TEST_F(SpawnerUnitTest, PopUpsShowTimersUpToTheFirstLockedUnit) {
    // The first and last units are open and have timers, while the middle one waits for level 9.
    CompositeSpawnerData spawnerData{
        SpawnerType::BEACH_3,
        {Unit(beachPair, 1, 10, {}, false, true), Unit(beachPair, 1, 10, {{ISpawnerCondition::Type::GetLevel, nullptr, 9}}),
         Unit(beachPair, 1, 10, {}, false, true)}};
    Game game(data, clock, exp);
    auto& spawner = game.MakeSpawner(spawnerData, data, exp);
    std::vector<std::pair<int, bool>> shown;
    spawner.ShowPopUp = [&](CompositeSpawnerUnit& u, bool condition) { shown.emplace_back(u.UnitId(), condition); };
    game.world.RunFrames(2);
    spawner.OnTruckEnter();
    // The flag is false for a timer and true for an access condition. The walk ends at the locked
    // unit, so unit 2 is not shown although it is open and has a timer.
    EXPECT_EQ(shown, (std::vector<std::pair<int, bool>>{{0, false}, {1, true}}));
}

TEST_F(SpawnerUnitTest, UnitCountMustMatchTheViews) {
    jh::test::ExpectLoggedErrors();
    CompositeSpawnerData spawnerData{SpawnerType::BEACH_4, {Unit(beachPair, 1, 10), Unit(beachPair, 1, 10)}};
    Game game(data, clock, exp);
    // Put together by hand because MakeSpawner adds one view per unit and could not produce two
    // units with a single view.
    auto& o = game.world.CreateObject("spawner");
    auto& s = o.AddComponent<CompositeSpawner>();
    s.SetData(&spawnerData);
    s.AddUnitViewItems({});
    s.Initialize(data, game.storage, exp, game.pool);
    game.world.RunFrames(1);  // the error is logged at the loop boundary
    EXPECT_FALSE(s.IsUnitsInitialized());
}

TEST_F(SpawnerUnitTest, DisposableSpawnerFillsTheWorldOnce) {
    // Rebuilds the same spawner in each Game. Its type and the order of its points must stay the
    // same, since the saved flags are found by them.
    auto build = [&](Game& game) -> TrashSpawnerDisposable& {
        auto& o = game.world.CreateObject("disposable");
        o.transform().SetPosition({5, 0, 5});
        auto& d = o.AddComponent<TrashSpawnerDisposable>();
        d.SetSpawnerType(SpawnerType::BEACH_3);
        d.SetTrashModelPair(beachPair);
        for (int i = 0; i < 3; ++i) {
            auto& p = game.world.CreateObject("point", &o.transform());
            p.transform().SetLocalPosition({static_cast<float>(i) * 4, 0, 0});
            d.AddSpawnPoint(p.transform());
        }
        d.Initialize(data, game.pool);
        return d;
    };
    {
        Game game(data, clock, exp);
        auto& d = build(game);
        game.world.RunFrames(2);
        ASSERT_NE(d.SpawnPoints()[1].Instance, nullptr);
        // The spawner stands at x = 5 and the third point is 2 * 4 = 8 further, which gives 13.
        EXPECT_EQ(d.SpawnPoints()[2].Instance->Transform().Position(), engine::Vec3(13, 0, 5));
        Trash& first = *d.SpawnPoints()[0].Instance;
        // An interrupted collection must not mark the point as used, so this piece is expected
        // back after the restart.
        first.CollectingStopped.Invoke({ReasonStoppingCollecting::COLLECTING_INTERRUPTED, &first, beach, nullptr});
        EXPECT_FALSE(d.DisposableTrashIsCollected(0));
        Complete(*d.SpawnPoints()[1].Instance);
        EXPECT_TRUE(d.DisposableTrashIsCollected(1));
        // The key ends in the spawner type followed directly by the point index: BEACH_3 and 1
        // give BEACH_31.
        EXPECT_EQ(data.longs["Spawner.DisposableSpawner_BEACH_31"], 1);
        EXPECT_EQ(game.pool.returned, 1);
    }
    {
        Game game(data, clock, exp);
        auto& d = build(game);
        game.world.RunFrames(2);
        EXPECT_NE(d.SpawnPoints()[0].Instance, nullptr);
        // The point collected in the previous game stays empty, while its neighbours are filled
        // again.
        EXPECT_EQ(d.SpawnPoints()[1].Instance, nullptr);
        EXPECT_NE(d.SpawnPoints()[2].Instance, nullptr);
        Complete(*d.SpawnPoints()[0].Instance);
        Complete(*d.SpawnPoints()[2].Instance);
        EXPECT_TRUE(d.AllTrashCollected());
    }
    Game game(data, clock, exp);
    build(game);
    game.world.RunFrames(2);
    // With the three flags saved, the spawner does not even ask the pool to prepare the asset.
    EXPECT_EQ(game.pool.prepareCalls, 0);  // all collected: nothing loads
}

}  // namespace
