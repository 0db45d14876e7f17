// Headless scenarios from a fresh save: scripted joystick input drives the truck to trash, collects
// it and sells it at the exchanger; autoplay plays the home area and earns money.
#include "support/PlayerGame.h"
#include "support/TruckTestSupport.h"

#include "autoplay/AutoplayPolicy.h"
#include "core/utils/GameEvents.h"
#include "economy/ExperienceService.h"
#include "economy/PlayerResourceService.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/InputSystem.h"
#include "trash/TrashCatalog.h"
#include "truck/MobilePlayerInputService.h"
#include "truck/Zorbel.h"
#include "world/ExchangerInteractiveObject.h"
#include "world/HomeArea.h"
#include "world/HomeAreaDataCheck.h"
#include "world/SaleEvents.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

using namespace game;
using namespace truck_test;

namespace {

// The source folder is fixed when the tests are compiled, so they find the assets from whatever
// working directory they are started in.
std::filesystem::path Assets() { return std::filesystem::path(JH_SOURCE_DIR) / "assets"; }

// The base class is constructed first, so the world, the catalog and the services exist by the
// time the constructor body builds the home area from them.
struct Game : test_support::PlayerGame {
    HomeArea area;

    explicit Game(HomeAreaLayout layout) { area = HomeArea::Build(world, layout, catalog, Services()); }
    engine::Vec3 TruckPosition() { return area.Player->Instance()->transform().Position(); }
    double Money() { return resources.GetResourceAmount(GameResourcesType::MONEY); }
    // The world and the clock are moved separately, and both must advance or anything timed by the
    // clock would stand still. They drift a little: 60 frames are 1 s for the world and 960 ms for
    // the clock.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Frame(1.0 / 60.0);
            clock.Advance(std::chrono::milliseconds(16));
        }
    }
    // Scripted input: push the stick toward a point until the truck is within `near` metres.
    bool DriveTo(engine::Vec3 target, float near, int maxFrames = 60 * 30) {
        auto& in = engine::InputSystem::Of(world);
        for (int i = 0; i < maxFrames; ++i) {
            engine::Vec3 d = target - TruckPosition();
            // Height is dropped, so arrival is judged on the ground plane and a truck resting
            // slightly above or below the target still counts as there.
            d.y = 0;
            // The distance is tested before normalizing, so with a positive `near` a zero vector
            // never reaches the division by its own length.
            if (glm::length(d) < near) {
                in.SetJoystick({0, 0}, false);
                return true;
            }
            d = glm::normalize(d);
            in.SetJoystick({d.x, d.z}, true);
            Frames(1);
        }
        // The stick is released on a timeout too; otherwise the truck would keep driving through
        // the frames the caller runs next. The default limit is 1800 frames, or 30 s of game time.
        in.SetJoystick({0, 0}, false);
        return false;
    }
};

// The trash lies at z 15 and the exchanger at z -30, on opposite sides of the spawn point, so
// collecting and selling stay separate steps.
HomeAreaLayout SmallLayout() {
    HomeAreaLayout l;
    l.GroundSize = {80, 1, 80};
    l.SpawnPosition = {0, 0, 0};
    l.Exchanger = {{0, 0, -30}, {8, 4, 8}};
    l.RepairZone = {{30, 0, 30}, {4, 3, 4}};
    for (float x : {-1.5f, 0.0f, 1.5f}) l.Trash.push_back({"pair_polygon_s1_1", {x, 0, 15}});
    return l;
}

}  // namespace

TEST(Scenario, FreshSaveCollectSellAndEndWithTheMoney) {
    Game g(SmallLayout());
    g.Frames(10);  // the truck settles on the ground
    ASSERT_NEAR(g.TruckPosition().y, 0.0f, 0.5f);
    // Expected sums are taken from the catalog, so a change of price or experience in the data
    // does not break the test.
    const TrashConfig& config = *g.catalog.FindPair("pair_polygon_s1_1")->Config;
    // The vector is declared before the connection and is therefore destroyed after it, since the
    // handler writes into it by reference.
    std::vector<PlayerTrashSold> sales;  // what the sale sound hears
    engine::ScopedConnection heard =
        GameEvents::Of<PlayerTrashSold>().Connect([&](const PlayerTrashSold& e) { sales.push_back(e); });

    ASSERT_TRUE(g.DriveTo({0, 0, 14}, 1.0f));
    g.Frames(60 * 6);  // three pieces, one at a time, about a second each
    TrashStorage& storage = g.area.Player->GetTrashStorage();
    EXPECT_EQ(storage.PiecesCount(), 3);
    EXPECT_EQ(g.save.longs["TOTAL_COLLECTED_TRASH_AMOUNT_111"], 3);
    EXPECT_EQ(g.experience.TotalExperienceAmount(), 3 * config.Experience);
    // Collecting has already paid experience, but money must wait for the exchanger.
    EXPECT_EQ(g.Money(), 0);

    ASSERT_TRUE(g.DriveTo({0, 0, -30}, 1.5f));
    g.Frames(5);
    EXPECT_EQ(storage.PiecesCount(), 0);
    // The total is rounded down once, not piece by piece: at a cost of 2.5, three pieces pay 7 and
    // not 6. The sale event checked below still carries the unrounded 7.5.
    EXPECT_EQ(g.Money(), std::floor(3 * config.BaseCost));
    EXPECT_EQ(g.area.Exchanger->SalesCount(), 1);
    EXPECT_EQ(g.save.strings["TRUCK_STORAGE_CONTENT"], "{}");
    // This stops the test on a wrong count, because the next lines read the first element.
    ASSERT_EQ(sales.size(), 1u);
    EXPECT_EQ(sales[0].Pieces, 3);
    EXPECT_DOUBLE_EQ(sales[0].Money, 3 * config.BaseCost);
}

TEST(Scenario, CollectorSphereNeverSellsThroughTheBotPath) {
    // The truck parks with its collecting sphere over the exchanger but its body outside.
    Game g(SmallLayout());
    int sales = 0;
    engine::ScopedConnection heard = GameEvents::Of<PlayerTrashSold>().Connect([&](const PlayerTrashSold&) { ++sales; });
    g.Frames(10);
    ASSERT_TRUE(g.DriveTo({0, 0, 14}, 1.0f));
    g.Frames(60 * 6);
    ASSERT_EQ(g.area.Player->GetTrashStorage().PiecesCount(), 3);
    // The truck halts about 7.5 short of the exchanger's position. It then waits two seconds, so a
    // sale set off by the sphere would have time to show up in the load, the money or the event
    // count.
    ASSERT_TRUE(g.DriveTo({0, 0, -22.5f}, 0.8f));
    g.Frames(120);
    EXPECT_EQ(g.area.Player->GetTrashStorage().PiecesCount(), 3);
    EXPECT_EQ(g.Money(), 0);
    EXPECT_EQ(sales, 0);
}

TEST(Scenario, AutoplayEarnsMoneyInTheHomeArea) {
    Game g(HomeAreaLayout::Load(Assets() / HomeAreaLayout::FileName));
    AutoplayPolicy policy(g.world, *g.area.Player, g.area.Exchanger->ExchangeAreaCenter());
    // Nothing steers from here: the policy has to drive, collect and sell by itself during 7200
    // frames, two minutes of game time. It must stay alive throughout the run.
    g.Frames(60 * 120);
    EXPECT_GT(g.Money(), 0) << policy.Summary();
    EXPECT_GE(policy.LoadsSold(), 1) << policy.Summary();
}

TEST(Scenario, TheHomeAreaCheckPassesTheAuthoredLayoutAndNamesABrokenOne) {
    std::vector<std::string> problems;
    EXPECT_TRUE(CheckHomeAreaData(Assets(), problems));
    for (const auto& p : problems) ADD_FAILURE() << p;

    // A copy of the layout with a key the reader does not know, and a folder without the file.
    const auto dir = std::filesystem::path(testing::TempDir()) / "home_area_check";
    // An output stream does not create missing folders, so the folder has to exist before the
    // layout is written. A folder left by an earlier run is no error here.
    std::filesystem::create_directories(dir / "world");
    nlohmann::json doc;
    std::ifstream(Assets() / HomeAreaLayout::FileName) >> doc;
    doc["Gates"] = 2;
    // The temporary stream closes at the end of this statement, so the whole text is on disk
    // before the check opens the file.
    std::ofstream(dir / HomeAreaLayout::FileName) << doc.dump();
    const struct {
        std::filesystem::path assets;
        const char* expected;
    } cases[] = {{dir, "unknown key \"Gates\""}, {dir / "none", "home_area.json"}};
    for (const auto& c : cases) {
        // The list is emptied between cases, as a message left from the first would otherwise be
        // the one examined in the second.
        problems.clear();
        EXPECT_FALSE(CheckHomeAreaData(c.assets, problems)) << c.assets;
        ASSERT_FALSE(problems.empty()) << c.assets;
        EXPECT_NE(problems[0].find(c.expected), std::string::npos) << problems[0];
    }
}
