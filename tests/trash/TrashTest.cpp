// Trash pieces: states, collection timing, interruption, layers and the order of notifications.
#include "support/TruckTestSupport.h"

#include "trash/ITrashCollector.h"

#include <gtest/gtest.h>

using namespace game;
using namespace truck_test;

namespace {

// Accepts what it is given and reports constant free space, so the storage has no influence on how
// a collection ends.
class NullStorage final : public ITrashStorage {
public:
    std::int64_t FreeVolume() const override { return 100; }
    TrashContent Unload(UnloadReason) override { return {}; }
    bool TryAddTrash(const TrashCollectingStoppedEventArgs&) override { return true; }
    void ForceAddTrash(const TrashCollectingStoppedEventArgs&) override {}
};

// Supplies a fixed rate and a fixed time. A time of 0 makes the trash fall back to resistance
// divided by rate. There is no agent, so the trash has to manage with a null one.
class FixedCollector final : public ITrashCollector {
public:
    FixedCollector(float perSecond, float time) : perSecond(perSecond), time(time) {}
    float CollectingPerSecond() const override { return perSecond; }
    float CollectingTime() const override { return time; }
    TrashCollectorAgent* CurrentAgent() const override { return nullptr; }
    ITrashStorage& Storage() override { return storage; }
    void ForceCollectTrash(Trash&) override {}
    float perSecond, time;
    NullStorage storage;
};

// Records every event of a trash as text, in order.
struct TrashLog {
    std::vector<std::string> events;
    // The handlers capture this, so the log must stay at the same address for as long as the trash
    // can raise events.
    explicit TrashLog(Trash& t) {
        t.CollectingStarted.Subscribe([this](const TrashCollectingStartedEventArgs&) { events.push_back("started"); });
        t.CollectingInProcess.Subscribe([this](const TrashCollectingEventArgs&) { events.push_back("process"); });
        t.CollectedAndAwaitingStop.Subscribe([this](const CollectedAndAwaitingStopEventArgs&) { events.push_back("collected"); });
        // States are logged by number: state0 awaits setup, state1 awaits collecting and state2 is
        // collecting.
        t.StateChanged.Subscribe([this](AbstractTrashState* s) { events.push_back("state" + std::to_string(int(s->Kind()))); });
        t.CollectingStopped.Subscribe([this](const TrashCollectingStoppedEventArgs& e) {
            events.push_back(e.Reason == ReasonStoppingCollecting::COLLECTING_COMPLETED ? "completed" : "interrupted");
        });
    }
    int Count(const std::string& e) const { return int(std::count(events.begin(), events.end(), e)); }
    // The number of process events depends on the frame count, so they are dropped before an exact
    // order is compared.
    std::vector<std::string> WithoutProcess() const {
        std::vector<std::string> out;
        for (auto& e : events)
            if (e != "process") out.push_back(e);
        return out;
    }
};

}  // namespace

TEST(Trash, CollectionTimeFollowsCollectingTimeOrRate) {
    struct Case {
        float resistance, perSecond, time, expectedSeconds;
    };
    // With a collecting time of 2 the resistance makes no difference. With 0 the rate decides: 10
    // / 20 = 0.5 s and 1000 / 20 = 50 s.
    for (Case c : {Case{10, 20, 2, 2.0f}, Case{1000, 20, 2, 2.0f}, Case{10, 20, 0, 0.5f}, Case{1000, 20, 0, 50.0f}}) {
        TrashWorld w;
        auto config = MakeConfig("t", c.resistance);
        Trash& trash = w.MakeTrash(config);
        FixedCollector collector(c.perSecond, c.time);
        bool done = false;
        trash.CollectingStopped.Subscribe([&](const TrashCollectingStoppedEventArgs&) { done = true; });
        trash.StartCollecting(collector);
        double seconds = w.RunUntil([&] { return done; });
        // Completion falls on a frame, so two frames of 1/60 s are allowed as error.
        EXPECT_NEAR(seconds, c.expectedSeconds, 2.0 / 60.0) << c.resistance << " " << c.time;
        EXPECT_EQ(trash.CurrentState(), TrashStateKind::AwaitingSetupTrashState);
        // A collected piece is hidden by scaling it to zero, not by removing its object.
        EXPECT_EQ(trash.Transform().LocalScale().x, 0.0f);
    }
}

TEST(Trash, CompletionOrderAndReportedResistance) {
    TrashWorld w;
    auto config = MakeConfig("t", 10);
    Trash& trash = w.MakeTrash(config);
    TrashLog log(trash);
    std::vector<float> remaining;
    trash.CollectingInProcess.Subscribe([&](const TrashCollectingEventArgs& e) {
        EXPECT_EQ(e.MaxTrashResistance, 10.0f);
        remaining.push_back(e.RemainingTrashResistance);
    });
    FixedCollector collector(20, 0);
    trash.StartCollecting(collector);
    w.RunUntil([&] { return log.Count("completed") > 0; });
    // The piece returns to awaiting setup before completion is announced, so a listener of the
    // last event may set it up again straight away.
    EXPECT_EQ(log.WithoutProcess(), (std::vector<std::string>{"started", "state2", "collected", "state0", "completed"}));
    // The first and last reports are compared below, which needs at least two of them.
    ASSERT_GE(remaining.size(), 2u);
    // The final progress report arrives with practically nothing left, so a progress display can
    // reach its end before the piece disappears.
    EXPECT_LT(remaining.back(), 0.0001f);
    EXPECT_GT(remaining.front(), remaining.back());
}

TEST(Trash, ZeroResistanceCompletesInsideStartCollecting) {
    TrashWorld w;
    auto config = MakeConfig("t", 0);
    Trash& trash = w.MakeTrash(config);
    TrashLog log(trash);
    FixedCollector collector(20, 0);
    trash.StartCollecting(collector);
    // No frame has run, so the whole sequence happens inside the call. The full log is compared
    // here: there is neither a collecting state nor a progress event. Callers must expect the
    // completion handler to run before StartCollecting returns.
    EXPECT_EQ(log.events, (std::vector<std::string>{"started", "collected", "state0", "completed"}));
}

TEST(Trash, InterruptionRestartsFromFullResistance) {
    TrashWorld w;
    auto config = MakeConfig("t", 20);
    Trash& trash = w.MakeTrash(config);
    TrashLog log(trash);
    FixedCollector collector(20, 0);
    trash.StartCollecting(collector);
    // 20 / 20 gives 1 s in total, and 30 frames are 0.5 s of it.
    w.world.RunFrames(30);  // half way
    trash.InterruptCollecting();
    EXPECT_EQ(trash.CurrentState(), TrashStateKind::AwaitingCollectTrashState);
    auto tail = std::vector<std::string>(log.events.end() - 2, log.events.end());
    // On interruption the event comes before the state change, the reverse of completion. A
    // listener is therefore called while the piece has not yet gone back to awaiting collection.
    EXPECT_EQ(tail, (std::vector<std::string>{"interrupted", "state1"}));
    bool done = false;
    trash.CollectingStopped.Subscribe(
        [&](const TrashCollectingStoppedEventArgs& e) { done = e.Reason == ReasonStoppingCollecting::COLLECTING_COMPLETED; });
    trash.StartCollecting(collector);
    // A full second is needed again. Had the progress been kept, 0.5 s would have been enough.
    EXPECT_NEAR(w.RunUntil([&] { return done; }), 1.0, 2.0 / 60.0);
}

TEST(Trash, InterruptionDuringPostCollectionDelayChangesNothing) {
    TrashWorld w;
    auto config = MakeConfig("t", 1);
    Trash& trash = w.MakeTrash(config);
    // Holds back the completed event for 0.5 s after the piece counts as collected, which opens
    // the gap this test interrupts.
    trash.CommonItems().StoppedEventSendingDelay = 0.5f;
    TrashLog log(trash);
    FixedCollector collector(100, 0);
    // 1 / 100 = 0.01 s is less than one frame, so the collected event comes almost at once.
    trash.StartCollecting(collector);
    w.RunUntil([&] { return log.Count("collected") > 0; });
    // The piece is already collected, so the interruption must be ignored. Otherwise listeners
    // would hear of both an interruption and a completion for one piece.
    trash.InterruptCollecting();
    EXPECT_EQ(log.Count("interrupted"), 0);
    w.RunUntil([&] { return log.Count("completed") > 0; }, 2);
    EXPECT_EQ(log.Count("completed"), 1);
    EXPECT_EQ(log.Count("interrupted"), 0);
}

TEST(Trash, CallsThatDoNotFitTheStateAreIgnored) {
    TrashWorld w;
    auto config = MakeConfig("t", 10);
    auto& go = w.world.CreateObject("free");
    Trash& free = go.AddComponent<Trash>();
    // Initialized but not set up: the piece is hidden at scale 0 and awaits setup, so neither
    // starting nor interrupting may move it out of that state.
    free.Initialize(nullptr);
    FixedCollector collector(20, 0);
    free.StartCollecting(collector);
    free.InterruptCollecting();
    EXPECT_EQ(free.CurrentState(), TrashStateKind::AwaitingSetupTrashState);
    EXPECT_EQ(free.Transform().LocalScale().x, 0.0f);

    Trash& trash = w.MakeTrash(config);
    TrashLog log(trash);
    trash.StartCollecting(collector);
    // The second start meets a piece that is already being collected. It must not raise another
    // started event.
    trash.StartCollecting(collector);
    EXPECT_EQ(log.Count("started"), 1);
}

TEST(Trash, LayersAndAvailability) {
    TrashWorld w;
    auto config = MakeConfig("t", 10);
    Trash& trash = w.MakeTrash(config);
    // A piece that has been set up is open to both layers by default.
    EXPECT_TRUE(trash.CanCollectByLayer(CollectingLayer::PLAYER));
    EXPECT_TRUE(trash.CanCollectByLayer(CollectingLayer::BOT));
    trash.AddCollectingLayer(CollectingLayer::PLAYER);
    // One removal has to undo both the default entry and the repeated add.
    trash.RemoveCollectingLayer(CollectingLayer::PLAYER);
    EXPECT_FALSE(trash.CanCollectByLayer(CollectingLayer::PLAYER));  // added twice kept one entry
    trash.RemoveCollectingLayer(CollectingLayer::BOT);
    EXPECT_FALSE(trash.CanCollectByLayer(CollectingLayer::BOT));
    trash.AddCollectingLayer(CollectingLayer::BOT);
    trash.SetAvailabilityToCollect(false);
    // The bot layer is back on the list, yet the availability switch overrides it. Both must allow
    // a collection.
    EXPECT_FALSE(trash.CanCollectByLayer(CollectingLayer::BOT));
}

TEST(Trash, ReusedPieceIsVisibleAndRemembersItsLastPosition) {
    TrashWorld w;
    auto config = MakeConfig("t", 1);
    Trash& trash = w.MakeTrash(config, {3, 0, 4});
    FixedCollector collector(100, 0);
    trash.StartCollecting(collector);
    w.RunUntil([&] { return trash.CurrentState() == TrashStateKind::AwaitingSetupTrashState; });
    // Moved after collection, as a spawner does when it reuses a piece, so the remembered position
    // can be told apart from the current one.
    trash.Transform().SetPosition({9, 0, 9});
    trash.Setup(trash.TrashModelPair());
    EXPECT_EQ(trash.Transform().LocalScale(), engine::Vec3(1, 1, 1));
    EXPECT_EQ(trash.CurrentState(), TrashStateKind::AwaitingCollectTrashState);
    // The position is the one from the time of collection, (3, 0, 4). Neither the later move nor
    // the new setup overwrites it.
    EXPECT_EQ(trash.PositionBeforeLastCollect(), engine::Vec3(3, 0, 4));
    trash.StartCollecting(collector);
    // Checks that setup leaves the piece ready to be collected again, not just visible.
    EXPECT_EQ(trash.CurrentState(), TrashStateKind::CollectingTrashState);
}

TEST(TrashType, ValuesAndNamesAreTheSavedOnes) {
    EXPECT_EQ(int(TrashType::Polygon_S1_1), 111);
    // The numbers do not follow the names: POLYGON_TRASH_6 is 7 while CANYON_TRASH_1 is 6. They
    // are fixed values, so entries must not be renumbered or sorted into a tidier order.
    EXPECT_EQ(int(TrashType::POLYGON_TRASH_6), 7);
    EXPECT_EQ(int(TrashType::CANYON_TRASH_1), 6);
    EXPECT_EQ(int(TrashType::JUNGLE_TRASH_6), 55);
    EXPECT_EQ(int(TrashType::TUTOR_FIRST_TRASH), 100);
    EXPECT_EQ(ToString(TrashType::Forest_S4_Gold), "Forest_S4_Gold");
    // Names are converted in both directions, so renaming an entry changes the text that can be
    // parsed as well as the text written.
    EXPECT_EQ(ParseTrashType("Port_S4_Gold"), TrashType::Port_S4_Gold);
    // Adding or removing a type means changing this count too, which catches an entry missing from
    // the list.
    EXPECT_EQ(AllTrashTypes.size(), 77u);
}
