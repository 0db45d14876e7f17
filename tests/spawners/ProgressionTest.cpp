// Headless progression in the authored world from a fresh save: autoplay collects, sells, buys
// upgrades and drives through the gates of the locations it opens.
#include "spawners/SpawnersTestSupport.h"

#include "core/BootComponents.h"
#include "economy/ExperienceData.h"
#include "economy/ExperienceService.h"
#include "economy/PlayerResourceService.h"
#include "economy/TruckUpgradesData.h"
#include "engine/ComponentRegistry.h"
#include "engine/Container.h"
#include "engine/InputSystem.h"
#include "engine/Log.h"
#include "engine/PhysicsWorld.h"
#include "engine/World.h"
#include "trash/Trash.h"
#include "trash/TrashCatalog.h"
#include "truck/MobilePlayerInputService.h"
#include "truck/MovementCoreConfig.h"
#include "truck/Zorbel.h"
#include "world/ExchangerInteractiveObject.h"
#include "world/GameLocation.h"
#include "world/HomeArea.h"
#include "world/LocationController.h"
#include "world/LocationGatesController.h"
#include "world/LocationInstaller.h"
#include "world/ProgressionAutoplay.h"
#include "world/WorldComponents.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

using namespace game;

namespace {

// JH_ASSETS names the assets directory; without it the path is relative to the working directory,
// so the test must then be started from the directory that contains assets.
std::filesystem::path Assets() {
    const char* env = std::getenv("JH_ASSETS");
    return env ? env : "assets";
}

// The whole game without a screen: authored data, real services and the built world over an empty
// store. The order of the members counts, since the services take the store and the input service
// takes the world's input system; each must come after what it uses.
struct WorldGame {
    spawners_test::FakeDataProvider save;
    ExperienceData expData = ExperienceData::Load(Assets() / ExperienceData::FileName);
    ExperienceService experience{save, expData};
    PlayerResourceService resources{save};
    TruckUpgradesData upgrades = TruckUpgradesData::Load(Assets() / TruckUpgradesData::FileName);
    MovementCoreConfig movement = MovementCoreConfig::Load(Assets() / MovementCoreConfig::FileName);
    TrashCatalog catalog = TrashCatalog::Load(Assets() / TrashCatalog::FileName);
    engine::ComponentRegistry registry;
    engine::World world;
    engine::ManualClock clock;
    engine::Container container;
    MobilePlayerInputService input{engine::InputSystem::Of(world)};
    LocationInstaller* installer = nullptr;
    PlayerInstanceController* player = nullptr;

    // The steps depend on each other. Component types are registered before BuildWorld gets the
    // registry, the player is created after it because the installer supplies the spawn position,
    // and the container has its bindings before InitializeWorld receives it. Injection into the
    // finished object tree comes last.
    WorldGame() {
        world.SetClock(clock);
        engine::PhysicsWorld::Of(world).SetLayers(engine::PhysicsLayers::LoadFile(Assets() / "physics/layers.json"));
        RegisterBootComponents(registry);
        RegisterWorldComponents(registry);
        auto& root = world.CreateObject("World");
        installer = &root.AddComponent<LocationInstaller>();
        installer->BuildWorld(world, registry, Assets(), &catalog);
        PlayerInstanceController::Services s;
        s.dataProvider = &save;
        s.playerResourceService = &resources;
        s.experienceService = &experience;
        s.input = &input;
        s.truckUpgradesData = &upgrades;
        s.movementConfig = &movement;
        s.catalog = &catalog;
        HomeArea::CreateTransfers(world);
        player = &HomeArea::CreatePlayer(world, installer->TruckSpawnPosition(), s, 3.0f);
        container.BindInstance<IDataProvider>(save);
        container.BindInstance<IExperienceService>(experience);
        container.BindInstance<LocationController>(*installer->Locations());
        container.BindInstance<PlayerInstanceController>(*player);
        installer->InitializeWorld(save, experience, player, &container);
        container.InjectGameObject(root);
    }
    // Moves the clock before each frame at 60 frames a second. The count is cut and not rounded,
    // which is exact for whole seconds: 300 seconds are 18000 frames.
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i) {
            clock.AdvanceSeconds(1.0 / 60.0);
            world.Frame(1.0 / 60.0);
        }
    }
};

TEST(ProgressionTest, AutoplayEarnsBuysAndOpensTheFirstLocation) {
    engine::Log::SetQuiet(true);
    WorldGame game;
    // Stops here if the authored world was built with problems, because a poor result later would
    // then say nothing about the progression.
    ASSERT_TRUE(game.installer->Problems().empty());
    // Nothing below calls autoplay to act; it plays while the world's frames run and has to stay
    // alive for the whole run.
    ProgressionAutoplay autoplay(game.world, *game.player, game.installer->Exchanger()->ExchangeAreaCenter(),
                                 *game.installer->Locations(), game.upgrades);
    game.Seconds(5 * 60);
    std::printf("%s\n", autoplay.Summary().c_str());
    // Lower bounds only: five minutes must bring at least level 2, one upgrade and one opened
    // location, and doing better is fine.
    EXPECT_GE(game.experience.CurrentLevel(), 2);
    EXPECT_GE(autoplay.UpgradesBought(), 1);
    auto opened = autoplay.LocationsOpened();
    EXPECT_FALSE(opened.empty());
    engine::Log::SetQuiet(false);
}

// The pacing run of an hour of game time (about four minutes): run with
// --gtest_also_run_disabled_tests --gtest_filter='*Hour*'.
TEST(ProgressionTest, DISABLED_AnHourOfPlayOpensThreeLocations) {
    engine::Log::SetQuiet(true);
    WorldGame game;
    ProgressionAutoplay autoplay(game.world, *game.player, game.installer->Exchanger()->ExchangeAreaCenter(),
                                 *game.installer->Locations(), game.upgrades);
    // Split into minutes so that a summary can be printed after each ten, which shows where the
    // pace slows down.
    for (int minute = 1; minute <= 60; ++minute) {
        game.Seconds(60);
        if (minute % 10 == 0) std::printf("%2d min: %s\n", minute, autoplay.Summary().c_str());
    }
    EXPECT_GE(autoplay.LocationsOpened().size(), 3u);
    engine::Log::SetQuiet(false);
}

}  // namespace
