// The storage (volume, grants, counters, saving and restoring) and the collector (parallel limit,
// room checks, interruption, reset) working together.
#include "support/TruckTestSupport.h"

#include "truck/TrashCollector.h"
#include "truck/TrashStorage.h"

#include <gtest/gtest.h>

using namespace game;
using namespace truck_test;

namespace {

// A storage wired to fakes that tests can read back afterwards. Members are built in the order
// written and destroyed in reverse, so the data, experience and resource fakes must stay above the
// storage that is constructed from them.
struct Hold {
    FakeDataProvider data;
    RecordingExperience exp;
    RecordingResources res;
    FakeCharacteristics chars;
    TrashStorage storage{data, exp, res};
    int fullSignals = 0;
    Hold(float volume) {
        // The volume has to be in the fake before SetCharacteristicsManager runs, because that
        // call is where the storage picks up its capacity.
        chars.values[TruckCharacteristicType::STORAGE_VOLUME] = volume;
        storage.StorageIsFull.Subscribe([this] { ++fullSignals; });
        storage.SetCharacteristicsManager(chars);
    }
    // Stands in for the collector's stop event: a completed collection that carries only the
    // address of the config. The result is the storage's own verdict, so false means that the
    // piece was refused.
    bool Add(const TrashConfig& c) {
        TrashCollectingStoppedEventArgs e;
        e.Reason = ReasonStoppingCollecting::COLLECTING_COMPLETED;
        e.TrashConfig = &c;
        return storage.TryAddTrash(e);
    }
};

// Adds a real collector and a player agent to the storage in Hold. The world comes from the base
// class, so it is built before the collector and destroyed after it.
struct Rig : TrashWorld {
    Hold hold;
    TrashCollector collector{hold.storage};
    ListAgent* agent;
    Rig(float volume, float parallel) : hold(volume) {
        // Written before the collector is given the manager, so the collector reads this limit as
        // soon as it is connected. The storage was already connected in Hold's constructor.
        hold.chars.values[TruckCharacteristicType::COUNT_OF_PARALLEL_COLLECTING] = parallel;
        collector.SetCharacteristicsManager(hold.chars);
        // The component belongs to the world's "truck" object, and the rig keeps only a plain
        // pointer that tests use to let pieces enter and leave.
        agent = &world.CreateObject("truck").AddComponent<ListAgent>(CollectingLayer::PLAYER);
        collector.SetAgent(*agent);
    }
};

}  // namespace

TEST(TrashStorage, AcceptsOnePieceBeyondCapacityThenRefuses) {
    Hold h(10);
    auto seven = MakeConfig("seven", 1, 7);
    auto three = MakeConfig("three", 1, 3);
    EXPECT_TRUE(h.Add(seven));
    EXPECT_TRUE(h.Add(three));
    // 7 + 3 fills the volume of 10 exactly, and reaching zero free volume is what raises the full
    // signal for the first time.
    EXPECT_EQ(h.storage.FreeVolume(), 0);
    EXPECT_EQ(h.fullSignals, 1);
    EXPECT_TRUE(h.Add(three));  // exactly full still takes one more
    // Free volume is not clamped at zero: 10 - 13 gives -3. The sign matters, since zero still
    // admits a piece while a negative value does not.
    EXPECT_EQ(h.storage.FreeVolume(), -3);
    EXPECT_EQ(h.fullSignals, 2);
    EXPECT_FALSE(h.Add(three));
    // The refused piece must leave no trace, so the total stays at 7 + 3 + 3 = 13.
    EXPECT_EQ(h.storage.OccupiedVolume(), 13);
}

TEST(TrashStorage, EntryGrantsExperienceResourceAndCountsLifetime) {
    Hold h(10);
    // The last two numbers are the cost of 4 and the experience of 7, which two pieces turn into a
    // total cost of 8 and 14 experience.
    auto gold = MakeConfig("gold", 1, 1, 4, 7, TrashType::Polygon_S1_Gold);
    gold.ContainedResourceType = GameResourcesType::GOLD;
    gold.ResourceAmount = 5;
    std::vector<std::int64_t> lifetime;
    h.storage.Replenished.Subscribe(
        [&](const TrashStorageReplenishedEventArgs& e) { lifetime.push_back(e.TotalCollectedAmount); });
    h.Add(gold);
    h.Add(gold);
    EXPECT_EQ(h.exp.total, 14);
    EXPECT_EQ(h.exp.grants[0].Supplier, ExpSupplierType::TrashCollecting);
    EXPECT_TRUE(h.exp.lastUpdateView);
    ASSERT_EQ(h.res.grants.size(), 2u);
    EXPECT_EQ(h.res.grants[0].type, GameResourcesType::GOLD);
    EXPECT_EQ(h.res.grants[0].amount, 5);
    // Found, not sold: selling tasks, interstitial pacing and the sell step must not count it.
    EXPECT_EQ(h.res.grants[0].supplier, ResourceSupplierType::TRASH_CONTAINED_RESOURCE);
    EXPECT_DOUBLE_EQ(h.storage.TotalTrashCost(), 8);
    // The event carries the running lifetime count with the new piece already included, so two
    // entries report 1 and then 2.
    EXPECT_EQ(lifetime, (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(h.data.longs["TOTAL_COLLECTED_TRASH_AMOUNT_110"], 2);
    // The content is saved on entry, without a separate save call, as one count per config name
    // and not as a list of pieces.
    EXPECT_EQ(h.data.strings["TRUCK_STORAGE_CONTENT"], "{\"gold\":2}");
}

TEST(TrashStorage, UnloadReturnsContentAndSavesEmpty) {
    Hold h(10);
    auto a = MakeConfig("a", 1, 1, 2.5);
    auto b = MakeConfig("b", 1, 1, 4);
    for (int i = 0; i < 3; ++i) h.Add(a);
    h.Add(b);
    TrashStorageUnloadedEventArgs seen;
    h.storage.StorageUnloaded.Subscribe([&](const TrashStorageUnloadedEventArgs& e) { seen = e; });
    TrashContent content = h.storage.Unload(UnloadReason::SELLING);
    // Three pieces at 2.5 and one at 4 make 11.5, so the returned content must keep the count of
    // each config.
    EXPECT_DOUBLE_EQ(ContentCost(content), 11.5);
    EXPECT_EQ(ContentCount(content), 4);
    EXPECT_EQ(seen.UnloadedVolume, 4);
    EXPECT_EQ(h.storage.OccupiedVolume(), 0);
    EXPECT_EQ(h.data.strings["TRUCK_STORAGE_CONTENT"], "{}");
    // Unloading an empty storage still raises the event. The handler overwrites seen each time, so
    // the zeros below can only come from this second call.
    TrashContent empty = h.storage.Unload(UnloadReason::SELLING);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(seen.UnloadedVolume, 0);
    EXPECT_EQ(seen.UnloadedTrashCost, 0);
}

TEST(TrashStorage, AnyCharacteristicChangeResendsCapacityAndNegativeIsRefused) {
    Hold h(10);
    int changes = 0;
    // Subscribed after Hold has set the capacity, so the counter starts at zero and sees only what
    // the test itself triggers.
    h.storage.StorageMaxVolumeChanged.Subscribe([&](const TrashStorageInfoEventArgs& e) {
        ++changes;
        EXPECT_EQ(e.TotalStorageVolume, 10);
    });
    // The radius has nothing to do with volume, yet the storage announces its capacity again.
    // Listeners must therefore accept a repeated, unchanged value.
    h.chars.Set(TruckCharacteristicType::COLLECTING_RADIUS_MULTIPLIER, 5);
    EXPECT_EQ(changes, 1);
    EXPECT_THROW(h.storage.SetStorageVolume(-1), std::out_of_range);
    // The check comes before the assignment: after the exception the old capacity of 10 is still
    // in force.
    EXPECT_EQ(h.storage.TotalVolume(), 10);
}

TEST(TrashStorage, UnsoldLoadComesBackAfterRestartWithoutGrantingAgain) {
    // The data provider and the catalog live outside both storages, so they play the part of what
    // survives a restart.
    FakeDataProvider data;
    TrashCatalog catalog;
    // The reference returned by the catalog is used, so the event below points at the catalog's
    // own entry.
    const auto& bag = catalog.AddConfig(MakeConfig("bag", 1, 2, 10));
    {
        // These recorders and the first storage end with the inner block, which leaves the saved
        // data as the only link to the second storage.
        RecordingExperience exp;
        RecordingResources res;
        TrashStorage first(data, exp, res);
        first.SetStorageVolume(10);
        TrashCollectingStoppedEventArgs e;
        e.TrashConfig = &bag;
        first.TryAddTrash(e);
        first.TryAddTrash(e);
    }
    RecordingExperience exp;
    RecordingResources res;
    TrashStorage second(data, exp, res);
    // No volume is set on the second storage, yet both pieces come back: restoring does not depend
    // on a capacity having been set first.
    EXPECT_EQ(second.RestoreContent(catalog), 2);
    EXPECT_EQ(second.OccupiedVolume(), 4);
    // The recorder is new, so zero shows that restoring grants nothing. The lifetime count
    // likewise stays at 2 and does not grow to 4.
    EXPECT_EQ(exp.total, 0);
    EXPECT_EQ(data.longs["TOTAL_COLLECTED_TRASH_AMOUNT_111"], 2);

    // Three kinds of damage: text that is no JSON, an object with a count of the wrong type and a
    // name the catalog lacks, and an array where an object is expected. Each must restore nothing
    // and must not throw.
    for (std::string damaged : {"not json", "{\"bag\":\"two\",\"gone\":3}", "[1,2]"}) {
        data.strings["TRUCK_STORAGE_CONTENT"] = damaged;
        TrashStorage third(data, exp, res);
        EXPECT_EQ(third.RestoreContent(catalog), 0) << damaged;
        EXPECT_EQ(third.OccupiedVolume(), 0);
    }
}

TEST(TrashCollector, ParallelLimitAndRefillInTheSameCall) {
    Rig r(100, 3);
    auto config = MakeConfig("t", 20);
    std::vector<Trash*> pieces;
    for (int i = 0; i < 5; ++i) pieces.push_back(&r.MakeTrash(config));
    // No frame runs in this test, so nothing can complete. The first three pieces take the slots
    // and the other two wait within the agent's reach.
    for (auto* p : pieces) r.agent->Enter(*p);
    EXPECT_EQ(r.collector.CurrentCountOfParallelCollecting(), 3);
    EXPECT_EQ(pieces[3]->CurrentState(), TrashStateKind::AwaitingCollectTrashState);
    pieces[0]->InterruptCollecting();  // a stop frees a slot, which is refilled at once
    EXPECT_EQ(r.collector.CurrentCountOfParallelCollecting(), 3);
    int collecting = 0;
    // Counts states over all the pieces because the test fixes only how many are collected after
    // the refill, not which ones.
    for (auto* p : pieces) collecting += p->CurrentState() == TrashStateKind::CollectingTrashState;
    EXPECT_EQ(collecting, 3);
}

TEST(TrashCollector, RoomCheckCountsOnlyPiecesUnderWay) {
    // With a volume of 5 and one slot, the first piece fills the storage exactly, the second goes
    // in as the one allowed beyond capacity, and the third finds -5 and has to wait.
    Rig r(5, 1);
    auto config = MakeConfig("five", 1, 5);
    int notEnough = 0;
    r.collector.NotEnoughStorageForCollect.Subscribe([&] { ++notEnough; });
    Trash& a = r.MakeTrash(config);
    Trash& b = r.MakeTrash(config);
    Trash& c = r.MakeTrash(config);
    r.agent->Enter(a);
    r.agent->Enter(b);
    r.agent->Enter(c);
    r.RunUntil([&] { return r.hold.storage.PiecesCount() == 2; }, 5);
    EXPECT_EQ(r.hold.storage.FreeVolume(), -5);
    // Two seconds would be ample for a piece of resistance 1, so a third piece in the storage
    // would show that the room check had failed.
    r.world.RunFrames(120);
    EXPECT_EQ(r.hold.storage.PiecesCount(), 2);
    // At least one, because the signal may repeat while the piece keeps waiting.
    EXPECT_GE(notEnough, 1);
    EXPECT_EQ(c.CurrentState(), TrashStateKind::AwaitingCollectTrashState);
}

TEST(TrashCollector, LeavingInterruptsAndLayersExclude) {
    Rig r(100, 2);
    auto config = MakeConfig("t", 20);
    Trash& a = r.MakeTrash(config);
    Trash& botOnly = r.MakeTrash(config);
    // The agent collects for the PLAYER layer, so a piece without that layer must stay untouched
    // even when it enters first and a slot is free.
    botOnly.RemoveCollectingLayer(CollectingLayer::PLAYER);
    std::vector<ReasonStoppingCollecting> reasons;
    r.collector.CollectingStopped.Subscribe([&](const TrashCollectingStoppedEventArgs& e) { reasons.push_back(e.Reason); });
    r.agent->Enter(botOnly);
    r.agent->Enter(a);
    EXPECT_EQ(botOnly.CurrentState(), TrashStateKind::AwaitingCollectTrashState);
    // Twenty frames are a third of the second this piece needs, so leaving now interrupts a
    // collection that is truly under way.
    r.world.RunFrames(20);
    r.agent->Exit(a);
    EXPECT_EQ(reasons, std::vector<ReasonStoppingCollecting>{ReasonStoppingCollecting::COLLECTING_INTERRUPTED});
    r.agent->Enter(a);
    // Resistance 20 at 20 per second takes one full second. Progress from the first attempt is
    // lost, otherwise about 0.67 s would do. Two frames of tolerance cover the frame steps.
    EXPECT_NEAR(r.RunUntil([&] { return r.hold.storage.PiecesCount() == 1; }), 1.0, 2.0 / 60.0);
}

TEST(TrashCollector, ResetAfterDeathFreesEverySlot) {
    Rig r(100, 2);
    auto config = MakeConfig("t", 20);
    Trash& a = r.MakeTrash(config);
    Trash& b = r.MakeTrash(config);
    r.agent->Enter(a);
    r.agent->Enter(b);
    EXPECT_EQ(r.collector.CurrentCountOfParallelCollecting(), 2);
    r.collector.Reset();
    EXPECT_EQ(r.collector.CurrentCountOfParallelCollecting(), 0);
    EXPECT_EQ(a.CurrentState(), TrashStateKind::AwaitingCollectTrashState);
    // Twice the time the pieces need, so a collection that had survived the reset would have
    // reached the storage by now.
    r.world.RunFrames(120);
    EXPECT_EQ(r.hold.storage.PiecesCount(), 0);  // interrupted pieces are not stored
    auto& next = r.world.CreateObject("truck2").AddComponent<ListAgent>(CollectingLayer::PLAYER);
    // After a reset the same collector can take a new agent, and the pieces released earlier can
    // be collected again by it.
    r.collector.SetAgent(next);
    next.Enter(a);
    next.Enter(b);
    EXPECT_EQ(r.collector.CurrentCountOfParallelCollecting(), 2);
}

TEST(TrashCollector, ParallelCountIsTruncatedAndNegativesRefused) {
    Rig r(100, 1.9f);
    // 1.9 becomes 1, not 2: a fraction of a slot gives no slot until the next whole number is
    // reached.
    EXPECT_EQ(r.collector.MaxCountOfParallelCollecting(), 1);
    r.hold.chars.Set(TruckCharacteristicType::COUNT_OF_PARALLEL_COLLECTING, 2.0f);
    EXPECT_EQ(r.collector.MaxCountOfParallelCollecting(), 2);
    EXPECT_THROW(r.collector.SetRadius(-1), std::out_of_range);
    EXPECT_THROW(r.collector.SetCollectingSpeed(-1), std::out_of_range);
    EXPECT_THROW(r.collector.SetMaxCountOfParallelCollecting(-1), std::out_of_range);
    // The refused value leaves the earlier limit of 2 in place, and the agent's radius is likewise
    // untouched by the refused -1.
    EXPECT_EQ(r.collector.MaxCountOfParallelCollecting(), 2);
    EXPECT_EQ(r.agent->GetRadius(), 3.0f);
}
