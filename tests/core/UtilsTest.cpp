// Pools, the short number format and the label routines.
#include "core/pools/Pool.h"
#include "core/pools/SceneObjectsPool.h"
#include "core/utils/AssetsService.h"
#include "core/utils/MathA.h"
#include "core/utils/TextLabelExtensions.h"
#include "core/utils/TextUtils.h"
#include "core/utils/VectorExtensions.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/PrefabLibrary.h"
#include "engine/base/Log.h"
#include "engine/scene/Container.h"
#include "engine/scene/World.h"
#include "support/ExpectedErrors.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

TEST(TextUtilsTest, ShortNumberFormat) {
    struct Case {
        double value;
        int mode;
        const char* text;
    } cases[] = {
        {999.5, 0, "1000"},   {0.5, 0, "0"},   {0.5, 1, "1"},     {1.5, 0, "2"},        {2.5, 0, "2"},
        {-3, 0, "-3"},        {1000, 0, "1K"}, {1500, 0, "1.5K"}, {1234567, 0, "1.2M"}, {1e6, 0, "1M"},
        {999999, 0, "1000K"}, {1e9, 0, "1B"},  {1e42, 0, "1T"},   {1e45, 0, "1000T"},   {1250, 0, "1.3K"},
    };
    for (const auto& c : cases) EXPECT_EQ(game::TextUtils::ToShortString(c.value, c.mode), c.text) << c.value;
    EXPECT_EQ(game::TextUtils::ToShortString(std::nan(""), 0), "0");
}

TEST(MathATest, RoundingLerpAndFitting) {
    // Halves go to the even neighbour: 2.5 falls to 2, 3.5 rises to 4 and -1.5 goes to -2.
    EXPECT_EQ(game::MathA::Round(2.5), 2);
    EXPECT_EQ(game::MathA::Round(3.5), 4);
    EXPECT_EQ(game::MathA::Round(-1.5), -2);
    // The factor is limited to 1, so 1.5 ends at 10 and not at 15.
    EXPECT_DOUBLE_EQ(game::MathA::Lerp(0, 10, 1.5f), 10);
    // The tighter side sets the scale: 100/200 is 0.5, so 200 by 100 becomes 100 by 50. A size
    // that already fits is not enlarged, as the next line shows.
    EXPECT_EQ(game::VectorExtensions::FitIntoRect({200, 100}, {100, 100}), engine::Vec2(100, 50));
    EXPECT_EQ(game::VectorExtensions::FitIntoRect({50, 50}, {100, 100}), engine::Vec2(50, 50));
}

// The label records each text it is given, so the tests can check how often it was set and in
// which order, not just what it shows last.
class LabelFixture : public ::testing::Test {
protected:
    std::vector<std::string> shown;
    bool done = false;
    engine::World world;
    game::LabelSetter label = [this](const std::string& s) { shown.push_back(s); };
};

TEST_F(LabelFixture, CountdownFromZeroShowsOneThenZeroThenCompletes) {
    world.StartRoutine(game::TextLabelExtensions::DOSimpleCountdownTimer(label, 0, 1.0f, "mm\\:ss", {}, [&] { done = true; }));
    world.RunFrames(1);
    EXPECT_EQ(shown, std::vector<std::string>{"00:01"});
    world.RunFrames(60);
    EXPECT_EQ(shown, (std::vector<std::string>{"00:01", "00:00"}));
    EXPECT_FALSE(done);
    // The callback waits one more period after "00:00" appears, which is why done was still false
    // above.
    world.RunFrames(61);
    EXPECT_TRUE(done);
}

TEST_F(LabelFixture, FractionalCountdownStartsOnTheTruncatedSecond) {
    world.StartRoutine(game::TextLabelExtensions::DOSimpleCountdownTimer(label, 9.5, 1.0f, "mm\\:ss"));
    world.RunFrames(1);
    // 9.5 is cut to 9 and the first text stands one above it, the same step that makes a countdown
    // from 0 begin at "00:01".
    EXPECT_EQ(shown.front(), "00:10");
}

TEST_F(LabelFixture, CounterWithZeroDurationShowsTheEndAndCompletesNextFrame) {
    // A routine runs to its first wait as it starts, like the frame it was started in.
    world.StartRoutine(game::TextLabelExtensions::DOCustomCounter(label, world.GetTime(), 0, 7.5, 0, {}, [&] { done = true; }));
    // The end value 7.5 is shown as a whole number, 8, before any frame has run. Only the callback
    // waits for the next frame, and it sets no second text.
    EXPECT_EQ(shown, std::vector<std::string>{"8"});
    EXPECT_FALSE(done);
    world.RunFrames(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(LabelFixture, TypewriterWithEmptyTextClearsAndCompletesAtOnce) {
    world.StartRoutine(game::TextLabelExtensions::DoPrintAnimation(label, "", 0.1f, [&] { done = true; }));
    world.RunFrames(1);
    // The empty text is still sent to the label once; without that, an earlier text would stay
    // visible.
    EXPECT_EQ(shown, std::vector<std::string>{""});
    EXPECT_TRUE(done);
}

struct Item : game::IPoolable {
    int resets = 0;
    void Reset() override { ++resets; }
};

// Owns each object it makes through made, so one that the pool drops stays alive and the test can
// still read its reset count. The second constructor argument, 2, is the most free objects the
// pool keeps.
class ItemPool final : public game::Pool<Item> {
public:
    ItemPool() : Pool(4, 2) {}
    std::vector<std::unique_ptr<Item>> made;

protected:
    Item* NewObject() override {
        made.push_back(std::make_unique<Item>());
        return made.back().get();
    }
};

TEST(PoolTest, FreeListIsFirstInFirstOutAndDropsPastMax) {
    ItemPool pool;
    Item* a = pool.Obtain();
    Item* b = pool.Obtain();
    Item* c = pool.Obtain();
    pool.Free(a);
    pool.Free(b);
    pool.Free(c);  // two already free: reset and dropped
    EXPECT_EQ(c->resets, 1);
    EXPECT_EQ(pool.FreeCount(), 2);
    // Peak follows the free list, not the objects handed out: three were in use at once, yet it is
    // 2.
    EXPECT_EQ(pool.Peak(), 2);
    EXPECT_EQ(pool.Obtain(), a);
    EXPECT_EQ(pool.Obtain(), b);
    EXPECT_THROW(pool.Free(nullptr), std::invalid_argument);
    try {
        pool.Free(nullptr);
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "object cannot be null.");
    }
}

TEST(SceneObjectsPoolTest, ReuseOrderAndErrors) {
    jh::test::ExpectLoggedErrors();
    namespace fs = std::filesystem;
    engine::Log::SetQuiet(true);
    // The process id keeps test processes running at the same time out of each other's directory.
    fs::path dir = fs::temp_directory_path() / ("jh_pool_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "thing.json") << R"({"root": {"name": "Thing"}})";
    engine::World world;
    engine::ComponentRegistry registry;
    engine::AssetStore store(dir);
    store.AddEntry({"thing", engine::AssetKind::Prefab, "thing.json", {}, {}});
    store.Attach(world);
    engine::PrefabLibrary prefabs(world, registry);
    engine::Container container;
    game::AssetsService assets(store, prefabs, container);
    engine::GameObject& idle = world.CreateObject("Idle");
    game::SceneObjectsPool pool(assets, &idle.transform());
    game::AssetReference ref("thing");

    // Returns the text of the exception, or an empty string when nothing was thrown, so a call
    // that wrongly succeeds fails the comparison.
    auto message = [](auto&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    EXPECT_EQ(message([&] { pool.Get(ref); }), "Need prepare asset before try to get it");
    EXPECT_EQ(message([&] { pool.Return(ref, idle); }), "Trying to return asset with not prepared reference");
    EXPECT_EQ(message([&] { assets.Get(ref); }), "Need to prepare prefab before try to create it");

    bool prepared = false;
    // Preparing finishes through the callback, and a frame is run before its result is checked.
    // Get is valid only after this step, as the errors above show.
    pool.PrepareAsset(ref, [&] { prepared = true; });
    world.RunFrames(1);
    ASSERT_TRUE(prepared);
    engine::GameObject* a = pool.Get(ref);
    engine::GameObject* b = pool.Get(ref);
    ASSERT_TRUE(a && b && a != b);
    EXPECT_EQ(a->Name(), "Thing");
    // b goes back before a, so b must come out first below. A returned object is parked under the
    // idle transform given to the pool.
    pool.Return(ref, *b);
    pool.Return(ref, *a);
    EXPECT_EQ(b->transform().Parent(), &idle.transform());
    EXPECT_EQ(pool.Get(ref), b);
    EXPECT_EQ(pool.Get(ref), a);

    // A failed load still registers the identifier; Get then yields nothing instead of crashing.
    game::AssetReference missing("nope");
    pool.PrepareAsset(missing);
    world.RunFrames(1);
    EXPECT_TRUE(pool.IsPrepared(missing));
    EXPECT_EQ(pool.Get(missing), nullptr);
    fs::remove_all(dir);
    // The quiet setting belongs to the whole log, so it is switched back for the tests that
    // follow.
    engine::Log::SetQuiet(false);
}

}  // namespace
