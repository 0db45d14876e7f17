// Bonus spawning and the bonus kinds: the rhythm and free-point choice, one-time bonuses across a
// restart, completion at the last slot, the crate that must burst first, the shrinking dump, and
// a bot's collector that may not touch a bonus.
#include "bonuses/BonusTestSupport.h"

#include "bonuses/BonusContent.h"
#include "bonuses/BonusSpawner.h"
#include "bonuses/BonusSpawnersController.h"
#include "bonuses/BoxBonus.h"
#include "bonuses/DefaultBonus.h"
#include "bonuses/DumpBonus.h"
#include "bonuses/TornadoBonus.h"
#include "boot/BonusDataCheck.h"
#include "engine/assets/SceneDocument.h"
#include "engine/physics/ColliderEvents.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/TruckTestSupport.h"
#include "truck/TrashCollector.h"
#include "truck/TrashStorage.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace game;
using namespace bonus_test;

namespace {

// Template ids that Config turns into component references, one for each kind of bonus tested
// here.
constexpr const char* Crate = "b7c1e0a4-bonus-crate";
constexpr const char* Dump = "b7c1e0a4-bonus-dump";
constexpr const char* Tornado = "b7c1e0a4-bonus-tornado";

// One spawner controller with a row of points under it, and a log of the times at which bonuses
// appeared. The objects belong to the rig's world; this struct only points at them.
struct Group {
    BonusRig& rig;
    BonusSpawnersController* controller = nullptr;
    std::vector<BonusSpawner*> points;
    std::vector<double> spawnTimes;

    Group(BonusRig& r, const TrashBonusConfig& config, int count, float interval) : rig(r) {
        auto& root = rig.world.CreateObject("Group");
        // Kept inactive while it is put together, so the controller does not start before its
        // points have a config, a pool and a store.
        root.SetActive(false);
        controller = &root.AddComponent<BonusSpawnersController>();
        controller->SetConfig(GroupBonusSpawnerConfig{interval});
        for (int i = 0; i < count; ++i) {
            auto& p = rig.world.CreateObject("Point" + std::to_string(i));
            p.transform().SetParent(&root.transform(), false);
            // Points stand 20 units apart along x: 0, 20, 40.
            p.transform().SetLocalPosition({i * 20.0f, 0, 0});
            auto& s = p.AddComponent<BonusSpawner>();
            s.SetBonusConfig(&config);
            s.Initialize(*rig.pool, rig.data);
            controller->AddSpawner(s);
            points.push_back(&s);
        }
        // Subscribed before the root is activated, so the first appearance cannot be missed. The
        // handler holds this, so a Group must stay where it was built.
        controller->BonusSpawned.Subscribe([this](BonusSpawner&) { spawnTimes.push_back(rig.world.GetTime().time); });
        root.SetActive(true);
    }
    // Counts the points that are taken.
    int Standing() const {
        int n = 0;
        for (auto* p : points) n += p->IsPositionFree() ? 0 : 1;
        return n;
    }
};

// Takes every piece that is ready at this moment. Empty slots and pieces in another state, such as
// those in an unbroken crate, are skipped, so calling it too early does not complete the bonus.
void CollectAll(DefaultBonus& bonus) {
    for (auto& slot : bonus.InternalTrash)
        if (slot.Instance && slot.Instance->CurrentState() == TrashStateKind::AwaitingCollectTrashState) Collect(*slot.Instance);
}

// The first point with a bonus on it, or null when all are free; callers test it before using the
// instance.
BonusSpawner* Holding(Group& g) {
    for (auto* p : g.points)
        if (!p->IsPositionFree()) return p;
    return nullptr;
}

}  // namespace

// Fixes the rhythm: half an interval before the first bonus of a cycle, then a whole interval
// between the rest. With 60 s that gives 30, 90 and 150.
TEST(BonusSpawning, OneBonusEveryIntervalAtFreePointsThenANewCycleAfterACollection) {
    BonusRig rig;
    auto config = rig.Config(Dump, {"pair_polygon_trash_5"});
    Group g(rig, config, 3, 60);
    rig.Run(200);
    ASSERT_EQ(g.spawnTimes.size(), 3u);
    EXPECT_NEAR(g.spawnTimes[0], 30, 0.1);
    EXPECT_NEAR(g.spawnTimes[1], 90, 0.1);
    EXPECT_NEAR(g.spawnTimes[2], 150, 0.1);
    EXPECT_EQ(g.Standing(), 3);
    EXPECT_FALSE(g.controller->IsCycleRunning());  // no free point left

    BonusSpawner* first = g.points.front();
    ASSERT_TRUE(first->Instance && first->Instance->IsInitialized());
    double collectedAt = rig.world.GetTime().time;
    CollectAll(*first->Instance);
    EXPECT_TRUE(first->IsPositionFree());
    EXPECT_FALSE(first->Instance->gameObject().ActiveSelf());
    EXPECT_EQ(g.controller->BonusesCompleted(), 1);
    // The collection starts a new cycle, so the next bonus is due half an interval later, at 30 s;
    // 31 s leaves room for exactly one.
    rig.Run(31);
    ASSERT_EQ(g.spawnTimes.size(), 4u);
    EXPECT_NEAR(g.spawnTimes[3] - collectedAt, 30, 0.1);
    EXPECT_FALSE(first->IsPositionFree());  // the only free point, its object reused
    // Nothing is left idle in the pool, which shows that the returned object was taken out again.
    EXPECT_EQ(rig.pool->IdleCount(config.BonusTemplate), 0u);

    // Stopping hides every bonus at once; starting again begins a new cycle.
    g.controller->StopSpawn();
    EXPECT_EQ(g.Standing(), 0);
    for (auto* p : g.points) EXPECT_FALSE(p->Instance && p->Instance->gameObject().ActiveSelf());
    g.controller->StartSpawn();
    // Just past the half interval, so one point is filled and the other two are still waiting.
    rig.Run(31);
    EXPECT_EQ(g.Standing(), 1);
}

// The save lives outside both rigs. Each rig brings its own world, pool and container, so only
// what was written to the save can carry over.
TEST(BonusSpawning, AOneTimeBonusIsStoredAndNeverReturnsAfterARestart) {
    test_support::FakeDataProvider save;
    {
        BonusRig rig;
        auto config = rig.Config(Dump, {"pair_polygon_trash_5"}, true);
        Group g(rig, config, 1, 10);
        // Group has already initialised its points with the rig's own store; this second call
        // moves them to the shared save. It must come before the first appearance, which is due at
        // 5 s.
        for (auto* p : g.points) p->Initialize(*rig.pool, save);
        rig.Run(6);
        ASSERT_NE(Holding(g), nullptr);
        CollectAll(*g.points[0]->Instance);
        // The key is a fixed prefix followed by the config's save id, so renaming either would
        // make old saves forget the bonus.
        EXPECT_EQ(save.longs["BonusSpawner.WasCompleted_test_once"], 1);
    }
    BonusRig rig;  // the next start of the game over the same save
    auto config = rig.Config(Dump, {"pair_polygon_trash_5"}, true);
    Group g(rig, config, 1, 10);
    for (auto* p : g.points) p->Initialize(*rig.pool, save);
    EXPECT_FALSE(g.points[0]->CanSpawn());
    // Six whole intervals, time enough for an appearance if the stored mark were ignored.
    rig.Run(60);
    EXPECT_TRUE(g.spawnTimes.empty());
    EXPECT_EQ(g.points[0]->Instance, nullptr);
}

// Follows one bonus from filling its slots to giving its pieces back, with an interrupted
// collection on the way.
TEST(BonusKinds, SlotsTakeTheKindsInTurnAndTheBonusCompletesOnlyAtTheLastOne) {
    BonusRig rig;
    // Two kinds over six slots alternate: slots 0, 2 and 4 get the first, slots 1, 3 and 5 the
    // second.
    auto config = rig.Config(Dump, {"pair_polygon_trash_5", "pair_polygon_trash_6"});
    Group g(rig, config, 1, 2);
    // The first appearance is due after 1 s. The wait also covers initialisation, because the
    // slots are read straight afterwards.
    ASSERT_GE(rig.RunUntil([&] { return Holding(g) && Holding(g)->Instance->IsInitialized(); }), 0);
    DefaultBonus& bonus = *g.points[0]->Instance;
    ASSERT_EQ(bonus.InternalTrashAmount(), 6);
    EXPECT_EQ(rig.dialogs.callers, std::vector<DialogType>{DialogType::COLLECTING_BONUS_REWARD_DIALOG});
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(bonus.InternalTrash[i].Instance->TrashModelPair().Name,
                  i % 2 ? "pair_polygon_trash_6" : "pair_polygon_trash_5");
    int completed = 0;
    bonus.BonusCollected.Subscribe([&] { ++completed; });
    // The pointers are copied out of the slots, since the pieces are checked again after the bonus
    // has completed and handed them back.
    std::vector<Trash*> pieces;
    for (auto& s : bonus.InternalTrash) pieces.push_back(s.Instance);
    // While a piece belongs to the bonus it is closed to bots; the end of the test checks that
    // this is lifted.
    for (Trash* t : pieces) EXPECT_FALSE(t->CanCollectByLayer(CollectingLayer::BOT));

    Collect(*pieces[0], ReasonStoppingCollecting::COLLECTING_INTERRUPTED);  // does not count
    EXPECT_EQ(bonus.CollectedTrashCount(), 0);
    // Five of the six, starting with the piece whose collection was interrupted before. The bonus
    // must stay open and offer exactly one more.
    for (int i = 0; i < 5; ++i) Collect(*pieces[i]);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(rig.dialogs.opened.empty());
    EXPECT_EQ(bonus.AvailableTrash().size(), 1u);
    Collect(*pieces[5]);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(rig.dialogs.opened, std::vector<DialogType>{DialogType::COLLECTING_BONUS_REWARD_DIALOG});
    EXPECT_FALSE(bonus.IsInitialized());
    // The pieces went back to the trash pool as any spawner expects them.
    for (Trash* t : pieces) {
        EXPECT_FALSE(t->gameObject().ActiveSelf());
        EXPECT_TRUE(t->CanCollectByLayer(CollectingLayer::BOT));
    }
}

// MotionTime is compared with collected / total, so with six pieces three give 0.5 and four give
// 0.667.
TEST(BonusKinds, TheDumpHeapShrinksByTheShareOfCollectedPieces) {
    BonusRig rig;
    auto config = rig.Config(Dump, {"pair_polygon_trash_5"});
    Group g(rig, config, 1, 2);
    ASSERT_GE(rig.RunUntil([&] { return Holding(g) && Holding(g)->Instance->IsInitialized(); }), 0);
    auto* dump = dynamic_cast<DumpBonus*>(g.points[0]->Instance);
    ASSERT_NE(dump, nullptr);
    engine::Transform* heap = dump->transform().Find("Heap");
    ASSERT_NE(heap, nullptr);
    // The untouched size, kept to compare with the shrunken heap and with the next appearance.
    const float full = heap->LocalScale().x;
    EXPECT_FLOAT_EQ(dump->MotionTime(), 0);
    std::vector<Trash*> pieces;
    for (auto& s : dump->InternalTrash) pieces.push_back(s.Instance);
    for (int i = 0; i < 3; ++i) Collect(*pieces[i]);
    // Long enough for the heap to finish its move to the new share.
    rig.Run(0.6);
    EXPECT_NEAR(dump->MotionTime(), 3.0f / 6.0f, 1e-4);
    EXPECT_LT(heap->LocalScale().x, full);
    Collect(*pieces[3]);
    rig.Run(0.25);  // half way: the heap moves in a step, not at once
    EXPECT_GT(dump->MotionTime(), 0.5f);
    EXPECT_LT(dump->MotionTime(), 4.0f / 6.0f);
    // Together with the 0.25 s before, 0.55 s have passed since the fourth piece, and the move
    // must be over by then.
    rig.Run(0.3);
    EXPECT_NEAR(dump->MotionTime(), 4.0f / 6.0f, 1e-4);
    // A new appearance starts full again.
    for (int i = 4; i < 6; ++i) Collect(*pieces[i]);
    rig.Run(25);
    // There is a single point and the pool reuses its object, so the same pointer shows the next
    // appearance.
    ASSERT_TRUE(dump->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(dump->MotionTime(), 0);
    EXPECT_FLOAT_EQ(heap->LocalScale().x, full);
}

// Takes the crate through closed, grazed, burst, pieces in the air, pieces landed, and closed
// again.
TEST(BonusKinds, TheCrateMustBurstBeforeItsPiecesCanBeTaken) {
    BonusRig rig;
    auto config = rig.Config(Crate, {"pair_polygon_trash_1", "pair_polygon_trash_3"});
    Group g(rig, config, 1, 2);
    ASSERT_GE(rig.RunUntil([&] { return Holding(g) && Holding(g)->Instance->IsInitialized(); }), 0);
    auto* box = dynamic_cast<BoxBonus*>(g.points[0]->Instance);
    ASSERT_NE(box, nullptr);
    // Inside the closed crate the pieces are shrunk to nothing and refused even to the player.
    for (auto& s : box->InternalTrash) {
        EXPECT_FALSE(s.Instance->CanCollectByLayer(CollectingLayer::PLAYER));
        EXPECT_FLOAT_EQ(s.Instance->Transform().LocalScale().x, 0);
    }
    engine::Collision touch;
    touch.contacts.push_back({{0, 1, 0}, {0, 0, 1}, 0});
    box->OnBoxCollision(touch);  // no impulse: a graze
    EXPECT_FALSE(box->IsSmashed());
    // The same contact, now with an impulse of 3: the strength of the hit decides, not the touch.
    touch.impulse = {0, 0, 3};
    box->OnBoxCollision(touch);
    EXPECT_TRUE(box->IsSmashed());
    EXPECT_TRUE(box->transform().Find("Burst")->gameObject().GetComponent<engine::ParticleSystem>()->IsPlaying());
    rig.Run(0.3);  // mid-jump: still not collectable
    for (auto& s : box->InternalTrash) EXPECT_FALSE(s.Instance->CanCollectByLayer(CollectingLayer::PLAYER));
    // 0.6 s after the burst the jump has to be over, with each piece lying at its slot's position
    // and open to the player.
    rig.Run(0.3);
    for (auto& s : box->InternalTrash) {
        EXPECT_TRUE(s.Instance->CanCollectByLayer(CollectingLayer::PLAYER));
        EXPECT_LT(glm::length(s.Instance->Transform().Position() - s.Position->Position()), 0.01f);
    }
    // The next appearance rebuilds the crate.
    CollectAll(*box);
    rig.Run(10);
    ASSERT_TRUE(box->gameObject().ActiveSelf());
    EXPECT_FALSE(box->IsSmashed());
}

TEST(BonusKinds, TheTornadoWhirlsUntilItsLastPieceIsCollected) {
    BonusRig rig;
    auto config = rig.Config(Tornado, {"pair_canyon_trash_1"});
    Group g(rig, config, 1, 2);
    ASSERT_GE(rig.RunUntil([&] { return Holding(g) && Holding(g)->Instance->IsInitialized(); }), 0);
    auto* tornado = dynamic_cast<TornadoBonus*>(g.points[0]->Instance);
    ASSERT_NE(tornado, nullptr);
    ASSERT_NE(tornado->TornadoFx(), nullptr);
    EXPECT_TRUE(tornado->TornadoFx()->Settings().looping);
    // All pieces go in one call, so the loop flag is read only before the first piece and after
    // the last.
    CollectAll(*tornado);
    EXPECT_FALSE(tornado->TornadoFx()->Settings().looping);
}

// A passing bot never takes a bonus's pieces (nor completes the bonus for the player); the
// player's collector takes them as any trash.
TEST(BonusKinds, ABotCollectorIsRefusedThePiecesAPlayerCollectorTakes) {
    BonusRig rig;
    auto config = rig.Config(Dump, {"pair_polygon_trash_5"});
    Group g(rig, config, 1, 60);  // long enough that no new appearance reuses the pieces meanwhile
    // With an interval of 60 s the first bonus is due at 30 s, right at RunUntil's default limit,
    // hence the 40.
    ASSERT_GE(rig.RunUntil([&] { return Holding(g) && Holding(g)->Instance->IsInitialized(); }, 40), 0);
    DefaultBonus& bonus = *g.points[0]->Instance;
    int completed = 0;
    bonus.BonusCollected.Subscribe([&] { ++completed; });

    // A collector with its storage, driven by a list of pieces instead of by physics. Members are
    // declared in the order they depend on each other: the storage takes the three fakes above it,
    // and the collector takes the storage.
    struct Truck {
        truck_test::FakeDataProvider data;
        truck_test::RecordingExperience exp;
        truck_test::RecordingResources res;
        truck_test::FakeCharacteristics chars;
        TrashStorage storage{data, exp, res};
        TrashCollector collector{storage};
        truck_test::ListAgent* agent = nullptr;
        Truck(engine::World& world, CollectingLayer layer) {
            // Room for 100 pieces, six at a time to match the six slots, and a high rate, so that
            // only the layer can decide whether a piece is taken.
            chars.values[TruckCharacteristicType::STORAGE_VOLUME] = 100;
            chars.values[TruckCharacteristicType::COUNT_OF_PARALLEL_COLLECTING] = 6;
            chars.values[TruckCharacteristicType::COLLECTING_PER_SECOND] = 100;
            storage.SetCharacteristicsManager(chars);
            collector.SetCharacteristicsManager(chars);
            agent = &world.CreateObject("truck").AddComponent<truck_test::ListAgent>(layer);
            collector.SetAgent(*agent);
        }
    };
    Truck bot(rig.world, CollectingLayer::BOT);
    // Puts every piece within the bot's reach by hand, so nothing depends on driving or on
    // collider contacts.
    for (auto& s : bonus.InternalTrash) bot.agent->Enter(*s.Instance);
    rig.Run(3);
    EXPECT_FALSE(bot.collector.IsCollecting());
    EXPECT_EQ(bot.storage.PiecesCount(), 0);
    EXPECT_EQ(bonus.CollectedTrashCount(), 0);

    Truck player(rig.world, CollectingLayer::PLAYER);
    for (auto& s : bonus.InternalTrash) player.agent->Enter(*s.Instance);
    // The same three seconds as the bot had, so its empty storage cannot be put down to lack of
    // time.
    rig.Run(3);
    EXPECT_EQ(player.storage.PiecesCount(), 6);
    EXPECT_EQ(completed, 1);
}

// Checks the content from both sides: the authored files must raise no problem, and a copy with
// three planted mistakes must have each of them named.
TEST(BonusContentCheck, TheAuthoredContentPassesAndABrokenCopyIsNamed) {
    std::vector<std::string> problems;
    EXPECT_TRUE(CheckBonusData(Assets(), problems));
    // Every message becomes a failure of its own, so a bad content file shows what is wrong with
    // it and not just that the check failed.
    for (const auto& p : problems) ADD_FAILURE() << p;

    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("jh_bonus_check_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::copy(Assets(), dir, fs::copy_options::recursive);
    {
        std::ifstream in(dir / BonusContent::FileName);
        nlohmann::json doc = nlohmann::json::parse(in);
        // Three separate mistakes: a trash kind missing from the catalogue, a key that does not
        // belong there, and a quest given to the wrong character.
        doc["Bonuses"][0]["Trash"][0] = "pair_that_does_not_exist";
        doc["Bonuses"][0]["Colour"] = "red";
        doc["Quests"][0]["Character"] = "b7c1e0a4-character-surfer";  // a cowboy's lines said by the surfer
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the check reads it.
        std::ofstream(dir / BonusContent::FileName) << doc.dump(1);
    }
    problems.clear();
    EXPECT_FALSE(CheckBonusData(dir, problems));
    // The messages are joined, so the test depends neither on their order nor on their number, and
    // a failed search prints them all.
    std::string all;
    for (const auto& p : problems) all += p + "\n";
    EXPECT_NE(all.find("pair_that_does_not_exist"), std::string::npos) << all;
    EXPECT_NE(all.find("Colour"), std::string::npos) << all;
    EXPECT_NE(all.find("its character is Surfer"), std::string::npos) << all;
    fs::remove_all(dir);
}
