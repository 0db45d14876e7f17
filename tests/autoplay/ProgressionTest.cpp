// Headless progression in the authored world from a fresh save: autoplay collects, sells, buys
// upgrades and drives through the gates of the locations it opens.
#include "support/PlayerGame.h"
#include "support/SpawnersTestSupport.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include "autoplay/ProgressionAutoplay.h"
#include "boot/BootComponents.h"
#include "boot/GameBootstrap.h"
#include "economy/ExperienceData.h"
#include "economy/ExperienceService.h"
#include "economy/PlayerResourceService.h"
#include "economy/TruckUpgradesData.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Container.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputSystem.h"
#include "port/PortInstaller.h"
#include "skins/SkinsInstaller.h"
#include "trash/Trash.h"
#include "trash/TrashCatalog.h"
#include "truck/MobilePlayerInputService.h"
#include "truck/MovementCoreConfig.h"
#include "truck/PlayerInstanceController.h"
#include "truck/Zorbel.h"
#include "ui/CollectingBonusDialog.h"
#include "ui/TruckUpgradeDialog.h"
#include "uikit/Dialog.h"
#include "uikit/IDialogController.h"
#include "world/ExchangerInteractiveObject.h"
#include "world/GameLocation.h"
#include "world/HomeArea.h"
#include "world/LocationController.h"
#include "world/LocationGatesController.h"
#include "world/LocationInstaller.h"
#include "world/WorldComponents.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

using namespace game;

namespace {

// JH_ASSETS overrides the folder; without it the path is relative, so the tests must run from the
// directory that holds assets.
std::filesystem::path Assets() {
    const char* env = std::getenv("JH_ASSETS");
    return env ? env : "assets";
}

// The authored world put together by hand, without the boot sequence: locations, home area, player
// and injection. Time moves only through Seconds.
struct WorldGame : test_support::PlayerGame {
    engine::ComponentRegistry registry;
    engine::Container container;
    LocationInstaller* installer = nullptr;
    PlayerInstanceController* player = nullptr;

    // The order matters. Component types are registered before BuildWorld is given the registry,
    // the player is placed at a position the built world supplies, and the container is filled
    // before anything is injected from it.
    WorldGame() {
        RegisterBootComponents(registry);
        RegisterWorldComponents(registry);
        auto& root = world.CreateObject("World");
        installer = &root.AddComponent<LocationInstaller>();
        installer->BuildWorld(world, registry, Assets(), &catalog);
        HomeArea::CreateTransfers(world);
        player = &HomeArea::CreatePlayer(world, installer->TruckSpawnPosition(), Services(), 3.0f);
        container.BindInstance<IDataProvider>(save);
        container.BindInstance<IExperienceService>(experience);
        container.BindInstance<LocationController>(*installer->Locations());
        container.BindInstance<PlayerInstanceController>(*player);
        // Comes after the player exists and the services are bound, as it is handed both the
        // player and the container.
        installer->InitializeWorld(save, experience, player, &container);
        LocationInstaller::BindInjectors(container);
        SkinsInstaller::BindInjectors(container);
        PortInstaller::BindInjectors(container);
        // Last, once every binding and injector is in place, because the objects under the root
        // are resolved from them here.
        container.InjectGameObject(root);
    }
    // Steps the game in frames of 1/60 s, dropping any part of a frame: 60 seconds make 3600
    // steps. The manual clock moves before each frame, so code that reads the clock and code that
    // counts frame time stay in step.
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i) {
            clock.AdvanceSeconds(1.0 / 60.0);
            world.Frame(1.0 / 60.0);
        }
    }
};

// Plays five minutes, 18000 frames, from a fresh save. The checks are lower bounds, so changes in
// pacing pass as long as the player levels up, buys an upgrade and opens a location.
TEST(ProgressionTest, AutoplayEarnsBuysAndOpensTheFirstLocation) {
    engine::Log::SetQuiet(true);
    WorldGame game;
    ASSERT_TRUE(game.installer->Problems().empty());
    // Nothing below calls the autoplay to act; it does its work while the world's frames run.
    ProgressionAutoplay autoplay(game.world, *game.player, game.installer->Exchanger()->ExchangeAreaCenter(),
                                 *game.installer->Locations(), game.upgrades);
    game.Seconds(5 * 60);
    std::printf("%s\n", autoplay.Summary().c_str());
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
    // Runs minute by minute only so that progress can be printed after every tenth one.
    for (int minute = 1; minute <= 60; ++minute) {
        game.Seconds(60);
        if (minute % 10 == 0) std::printf("%2d min: %s\n", minute, autoplay.Summary().c_str());
    }
    EXPECT_GE(autoplay.LocationsOpened().size(), 3u);
    engine::Log::SetQuiet(false);
}

}  // namespace

namespace {

// The game as the application boots it (the authored game scene lists the world's installer before
// the player's): autoplay finds everything it needs.
TEST(ProgressionTest, BootedGameSceneWithTheWorldInstallerPlaysAndUpgrades) {
    namespace fs = std::filesystem;
    engine::Log::SetQuiet(true);
    // The process id keeps runs that happen at the same time out of each other's folder. The
    // assets are copied in, so the boot works wholly inside a directory the test can delete.
    fs::path dir = fs::temp_directory_path() / ("jh_world_boot_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy(Assets(), dir / "assets", fs::copy_options::recursive);
    engine::Preferences prefs(dir / "prefs.json");
    // A fixed starting time keeps the run independent of the machine's clock.
    engine::ManualClock clock{engine::DateTime(std::chrono::milliseconds(1'700'000'000'000))};
    // Both are held by pointer so that the end of the test can destroy them in a chosen order
    // before the folder is deleted.
    auto boot = std::make_unique<GameBootstrap>();
    auto world = std::make_unique<engine::World>();
    world->SetClock(clock);
    BootOptions options;
    options.dataDir = dir;
    options.assetsDir = dir / "assets";
    options.preferences = &prefs;
    ASSERT_TRUE(boot->Start(*world, options));
    std::unique_ptr<ProgressionAutoplay> autoplay;
    // 5400 frames, or 90 seconds of play.
    for (int i = 0; i < 60 * 90; ++i) {
        clock.AdvanceSeconds(1.0 / 60.0);
        world->Frame(1.0 / 60.0);
        // Create gives null while the world still lacks something it needs, so it is tried again
        // after each frame until it succeeds.
        if (!autoplay) autoplay = ProgressionAutoplay::Create(*world);
    }
    ASSERT_NE(autoplay, nullptr);
    auto* installer = world->FindObjectOfType<LocationInstaller>();
    EXPECT_TRUE(installer->Problems().empty());
    EXPECT_EQ(installer->Locations()->Locations().size(), 9u);
    // Pieces on board and money are added together, because the truck may have sold its load by
    // the time the loop ends; either one proves that it collected.
    EXPECT_GT(world->FindObjectOfType<PlayerInstanceController>()->GetTrashStorage().PiecesCount() +
                  world->FindObjectOfType<PlayerInstanceController>()->PlayerResourceService().GetResourceAmount(
                      GameResourcesType::MONEY),
              0);

    // A bonus the drive emptied opened its reward: take it, or the upgrade dialog queues behind it.
    if (auto* reward = world->FindObjectOfType<CollectingBonusDialog>()) reward->Take();
    world->Frame(1.0 / 60.0);
    // The upgrade dialog through the dialog system: rows for the offered lines, buying with money.
    auto& dialogs = boot->AppContainer().Resolve<IDialogController>();
    dialogs.OpenDialog(DialogType::TRUCK_UPGRADE);
    // Whatever else the drive opened (level-up, a new truck, a reward) is closed as a player would.
    for (int i = 0; i < 600 && !world->FindObjectOfType<TruckUpgradeDialog>(); ++i) {
        for (auto* other : world->FindObjectsOfType<Dialog>())
            if (other->Type() != DialogType::TRUCK_UPGRADE && !other->IsClosed()) other->Close();
        world->Frame(1.0 / 60.0);
    }
    auto* dialog = world->FindObjectOfType<TruckUpgradeDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->Items().empty());
    auto* player = world->FindObjectOfType<PlayerInstanceController>();
    // A top-up, so the purchase does not depend on what the drive happened to earn.
    player->PlayerResourceService().AppendResource(GameResourcesType::MONEY, 100000, ResourceSupplierType::NONE, false);
    // Counted beforehand, because the autoplay may already have bought this upgrade during the
    // drive; the check is on the difference.
    auto before = player->TruckCharacteristicManager().GetUpgradeCount(TruckCharacteristicType::STORAGE_VOLUME);
    ASSERT_NE(dialog->Item(TruckCharacteristicType::STORAGE_VOLUME), nullptr);
    dialog->Item(TruckCharacteristicType::STORAGE_VOLUME)->BuyButton()->onClick.Invoke();
    EXPECT_EQ(player->TruckCharacteristicManager().GetUpgradeCount(TruckCharacteristicType::STORAGE_VOLUME), before + 1);

    // Users go before what they use: the autoplay, then the world it drives, then the boot object
    // whose services the world's objects were given. The folder is removed only when nothing is
    // left that could use its files.
    autoplay.reset();
    world.reset();
    boot.reset();
    fs::remove_all(dir);
    engine::Log::SetQuiet(false);
}

}  // namespace
