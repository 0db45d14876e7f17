// The tutorial in the booted game scene, headless from a fresh save: the drivers that play
// through the input interface follow the hints through controls, selling and upgrades; a restart
// never runs a completed sequence again; a piece with gold inside is no sale.
#include "analytics/MetricsHub.h"
#include "autoplay/ProgressionAutoplay.h"
#include "autoplay/TutorialAutoplay.h"
#include "boot/GameBootstrap.h"
#include "bots/BotSpawner.h"
#include "core/save/IDataProvider.h"
#include "core/utils/ContentReader.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/scene/Container.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/ui/CanvasGroup.h"
#include "hud/HudItemsVisibilityController.h"
#include "trash/TrashCatalog.h"
#include "trash/TrashEventArgs.h"
#include "truck/PlayerInstanceController.h"
#include "truck/Zorbel.h"
#include "tutorial/CanvasCharactersController.h"
#include "tutorial/CharacterRequest.h"
#include "tutorial/TutorController.h"
#include "tutorial/TutorItemsSpawner.h"
#include "tutorial/TutorLauncher.h"
#include "uikit/Dialog.h"
#include "uikit/IDialogController.h"
#include "world/ExchangerInteractiveObject.h"
#include "world/GameLocation.h"
#include "world/LocationController.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

using namespace game;
namespace fs = std::filesystem;

namespace {

fs::path GameAssets() {
    const char* env = std::getenv("JH_ASSETS");
    return env ? env : "assets";
}

std::string Key(TutorSequenceId id) { return TutorSequence::StorageKey(id); }

// One run of the game scene over a data directory that outlives it.
struct Game {
    engine::Preferences prefs;
    engine::ManualClock clock{engine::DateTime(std::chrono::milliseconds(1'700'000'000'000))};
    std::unique_ptr<GameBootstrap> boot = std::make_unique<GameBootstrap>();
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    std::vector<std::string> events;  // tutorial analytics, in order
    engine::ScopedConnection sent;

    explicit Game(const fs::path& dir) : prefs(dir / "prefs.json") {
        sent = MetricsHub::Instance().Sent.Connect([this](MetricsEvent e, const MetricsProperties&) {
            const std::string name(ToString(e));
            if (name.rfind("TUTOR_", 0) == 0) events.push_back(name);
        });
        world->SetClock(clock);
        BootOptions options;
        options.dataDir = dir;
        options.assetsDir = GameAssets();
        options.preferences = &prefs;
        options.consentMode = "decline";
        EXPECT_TRUE(boot->Start(*world, options));
        Until([&] { return Launcher() && Launcher()->IsControllerInitialized(); }, 30);
    }
    ~Game() {
        sent.Disconnect();
        world.reset();
        boot.reset();
    }
    TutorLauncher* Launcher() const { return world->FindObjectOfType<TutorLauncher>(); }
    TutorSequence& Sequence(TutorSequenceId id) const { return Launcher()->Controller()->GetSequence(id); }
    PlayerInstanceController& Player() const { return *world->FindObjectOfType<PlayerInstanceController>(); }
    IDataProvider& Store() { return boot->AppContainer().Resolve<IDataProvider>(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.AdvanceSeconds(1.0 / 60.0);
            world->Frame(1.0 / 60.0);
        }
    }
    // Runs until `done` or `seconds` of game time; true when done.
    bool Until(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
};

struct TempDir {
    fs::path path = fs::temp_directory_path() / ("jh_tutor_" + std::to_string(::getpid()) + "_" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TempDir() {
        engine::Log::SetQuiet(true);
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() {
        fs::remove_all(path);
        engine::Log::SetQuiet(false);
    }
};

TEST(TutorGame, AFreshSaveIsLedThroughControlsSellingAndUpgradesInOrderAndARestartNeverRepeatsThem) {
    TempDir dir;
    {
        Game game(dir.path);
        auto& controls = game.Sequence(TutorSequenceId::TutorControls);
        ASSERT_EQ(controls.CurrentlyActiveStep(), 0);
        // At the start of a new game the lessons hold their buttons and the bots back.
        ASSERT_NE(game.Launcher()->ItemsSpawner(), nullptr);
        EXPECT_EQ(game.Launcher()->ItemsSpawner()->CountOf(ItemsId::ControlsFinger), 1u);
        EXPECT_TRUE(game.Launcher()->IsCharacterShown());

        // The drivers steer through the same input a player's finger gives and press what the hints show.
        std::unique_ptr<ProgressionAutoplay> drive = ProgressionAutoplay::Create(*game.world);
        ASSERT_NE(drive, nullptr);
        auto follow = TutorialAutoplay::Create(*game.world);
        ASSERT_NE(follow, nullptr);
        drive->SetUpgradeGate([&] { return follow->AllowsOwnUpgrades(); });
        ASSERT_TRUE(game.Until([&] { return game.Store().GetLong(Key(TutorSequenceId::TutorUpgrades)) == 1; }, 600))
            << follow->Summary();
        EXPECT_EQ(game.Launcher()->ItemsSpawner()->CountOf(ItemsId::ControlsFinger), 0u);
        const std::vector<std::string> expected{
            "TUTOR_CONTROL_START",       "TUTOR_TRASH_COLLECT_START", "TUTOR_TRASH_COLLECT_COMPLETE", "TUTOR_TRASH_SELL_START",
            "TUTOR_TRASH_SELL_COMPLETE", "TUTOR_UPGRADE_START",       "TUTOR_UPGRADE_STORE_OPEN",     "TUTOR_UPGRADE_SKILL"};
        ASSERT_GE(game.events.size(), expected.size());
        EXPECT_EQ(std::vector<std::string>(game.events.begin(), game.events.begin() + expected.size()), expected);
        for (TutorSequenceId id : {TutorSequenceId::TutorControls, TutorSequenceId::TutorSell})
            EXPECT_EQ(game.Store().GetLong(Key(id)), 1) << ToString(id);
        follow.reset();
        drive.reset();
    }
    {
        // The next start: the completed lessons do not run again (no swipe hint, no start event,
        // the money counters stay as they are).
        Game game(dir.path);
        game.Frames(120);
        EXPECT_TRUE(game.Sequence(TutorSequenceId::TutorControls).IsSequenceCompleted());  // read from the save
        EXPECT_EQ(game.Sequence(TutorSequenceId::TutorControls).CurrentlyActiveStep(), -1);
        EXPECT_EQ(game.Sequence(TutorSequenceId::TutorUpgrades).CurrentlyActiveStep(), -1);
        EXPECT_EQ(game.Launcher()->ItemsSpawner()->CountOf(ItemsId::ControlsFinger), 0u);
        EXPECT_TRUE(std::find(game.events.begin(), game.events.end(), "TUTOR_CONTROL_START") == game.events.end());
        EXPECT_EQ(game.Sequence(TutorSequenceId::TutorFastUpgradeBtn).CurrentlyActiveStep(), 0);
    }
}

TEST(TutorGame, TheAutoplayReadsEveryHintThatWaitsForATapBeforeTappingItAway) {
    // A hint is told from the next by its number: the next request is often allocated where the
    // last one was freed, and an autoplay that went by the address tapped that one away unread,
    // so the same seed played out two ways.
    TempDir dir;
    Game game(dir.path);
    std::unique_ptr<ProgressionAutoplay> drive = ProgressionAutoplay::Create(*game.world);
    auto follow = TutorialAutoplay::Create(*game.world);
    ASSERT_TRUE(drive && follow);
    drive->SetUpgradeGate([&] { return follow->AllowsOwnUpgrades(); });
    CanvasCharactersController& characters = *game.Launcher()->Characters();
    std::uint64_t shown = 0;
    double shownSince = 0;
    int tapped = 0;
    auto number = [&] { return characters.CurrentRequest() ? characters.CurrentRequestNumber() : 0; };
    auto lessonsDone = [&] { return game.Store().GetLong(Key(TutorSequenceId::TutorUpgrades)) == 1; };
    for (int frame = 0; frame < 600 * 60 && !lessonsDone(); ++frame) {
        if (number() != shown) {
            shown = number();
            shownSince = game.world->GetTime().unscaledTime;
        }
        // Only a tap ends a hint that waits for one and points at nothing.
        const CharacterRequest* hint = characters.CurrentRequest();
        const bool waitsForTap = hint && hint->HideByClick && !hint->NeedToShowPointer;
        const std::string key = hint ? hint->TextKey : "";
        const int presses = follow->Presses();
        game.Frames(1);
        if (waitsForTap && follow->Presses() > presses && number() != shown) {
            ++tapped;
            EXPECT_GE(game.world->GetTime().unscaledTime - shownSince, TutorialAutoplay::ReadDelay) << key;
        }
    }
    ASSERT_TRUE(lessonsDone()) << follow->Summary();
    EXPECT_GT(tapped, 0);
}

TEST(TutorGame, AGoldenPieceIsNoSaleOnlyTheExchangerCompletesTheSellStep) {
    TempDir dir;
    ContentReader reader(GameAssets() / TrashCatalog::FileName);
    const TrashCatalog catalog = TrashCatalog::Read(reader);
    const TrashConfig* plain = catalog.FindConfigByType(TrashType::Polygon_S1_1);
    const TrashConfig* golden = catalog.FindConfigByType(TrashType::Polygon_S1_Gold);
    ASSERT_TRUE(plain && golden && golden->ContainedResourceType != GameResourcesType::NONE);

    Game game(dir.path);
    PlayerInstanceController& player = game.Player();
    TutorSequence& sell = game.Sequence(TutorSequenceId::TutorSell);
    player.GetMovementCore().MoveStarted.Invoke();  // the controls lesson is done
    ASSERT_EQ(sell.CurrentlyActiveStep(), 1);
    // Any three pieces end the collect lesson, whatever their kind: two are not enough.
    for (const TrashConfig* config : {golden, plain}) {
        TrashCollectingStoppedEventArgs e;
        e.TrashConfig = config;
        player.GetTrashStorage().ForceAddTrash(e);
    }
    EXPECT_EQ(sell.CurrentlyActiveStep(), 1);
    TrashCollectingStoppedEventArgs e;
    e.TrashConfig = golden;
    player.GetTrashStorage().ForceAddTrash(e);
    ASSERT_EQ(sell.CurrentlyActiveStep(), 2);  // TutorSellStep3: sell the load

    // Gold found inside a piece arrives, but nothing was sold.
    e.TrashConfig = golden;
    player.GetTrashStorage().ForceAddTrash(e);
    EXPECT_EQ(sell.CurrentlyActiveStep(), 2);
    EXPECT_FALSE(sell.IsSequenceCompleted());
    // Money from elsewhere is no sale either.
    player.PlayerResourceService().AppendResource(GameResourcesType::MONEY, 50, ResourceSupplierType::TASK_REWARD, true);
    EXPECT_EQ(sell.CurrentlyActiveStep(), 2);

    GameLocation* polygon = game.world->FindObjectOfType<LocationController>()->GetLocation(LocationType::POLYGON);
    ASSERT_NE(polygon, nullptr);
    ASSERT_NE(player.Instance(), nullptr);
    // Onto the exchanger: the load is sold there.
    const engine::Vec3 pad = polygon->GetInteractiveObject<ExchangerInteractiveObject>().ExchangeAreaCenter();
    player.GetMovementCore().ForceMove(pad, engine::QuatIdentity());
    EXPECT_TRUE(game.Until([&] { return sell.IsSequenceCompleted(); }, 5));
    EXPECT_EQ(game.Store().GetLong(Key(TutorSequenceId::TutorSell)), 1);
    const std::vector<std::string> expected{"TUTOR_CONTROL_START", "TUTOR_TRASH_COLLECT_START", "TUTOR_TRASH_COLLECT_COMPLETE",
                                            "TUTOR_TRASH_SELL_START", "TUTOR_TRASH_SELL_COMPLETE"};
    EXPECT_EQ(game.events, expected);
}

TEST(TutorGame, WithSellingDoneTheUpgradesLessonStartsAtOnceAndOnlyTheShopCompletesItsFirstStep) {
    TempDir dir;
    {
        Game first(dir.path);
        first.Store().SetLong(Key(TutorSequenceId::TutorControls), 1);
        first.Store().SetLong(Key(TutorSequenceId::TutorSell), 1);
    }
    Game game(dir.path);
    game.Frames(5);
    TutorSequence& upgrades = game.Sequence(TutorSequenceId::TutorUpgrades);
    EXPECT_EQ(game.Sequence(TutorSequenceId::TutorSell).CurrentlyActiveStep(), -1);
    ASSERT_EQ(upgrades.CurrentlyActiveStep(), 0);
    auto* hud = game.world->FindObjectOfType<HudItemsVisibilityController>();
    ASSERT_NE(hud, nullptr);
    auto alpha = [&](ItemType type) {
        for (const HudItem& item : hud->Items())
            if (item.ItemType == type) return item.CanvasGroup->Alpha();
        return -1.0f;
    };
    EXPECT_FLOAT_EQ(alpha(ItemType::TruckUpgradeButton), 0);
    EXPECT_FLOAT_EQ(alpha(ItemType::MoneyCounter), 1);  // the selling lesson is not run again
    // The rival truck drives up, then the lesson shows the button and grants the storage upgrade.
    PlayerInstanceController& player = game.Player();
    const double price = player.TruckCharacteristicManager().GetNextUpgradePrice(TruckCharacteristicType::STORAGE_VOLUME);
    const double before = player.PlayerResourceService().GetResourceAmount(GameResourcesType::MONEY);
    ASSERT_TRUE(game.Until([&] { return upgrades.Steps()[0]->IsTriggered(); }, 90));
    EXPECT_DOUBLE_EQ(player.PlayerResourceService().GetResourceAmount(GameResourcesType::MONEY), before + price);
    game.Frames(40);
    EXPECT_FLOAT_EQ(alpha(ItemType::TruckUpgradeButton), 1);

    auto& dialogs = game.boot->AppContainer().Resolve<IDialogController>();
    dialogs.OpenDialog(DialogType::SETTINGS);  // any other window changes nothing
    game.Frames(30);
    EXPECT_EQ(upgrades.CurrentlyActiveStep(), 0);
    for (Dialog* d : game.world->FindObjectsOfType<Dialog>())
        if (!d->IsClosed()) d->Close();
    game.Frames(30);
    EXPECT_EQ(upgrades.CurrentlyActiveStep(), 0);
    dialogs.OpenDialog(DialogType::TRUCK_UPGRADE);
    EXPECT_TRUE(game.Until([&] { return upgrades.CurrentlyActiveStep() == 1; }, 10));
    const std::vector<std::string> expected{"TUTOR_UPGRADE_START", "TUTOR_UPGRADE_STORE_OPEN"};
    EXPECT_EQ(game.events, expected);
}

TEST(TutorGame, ASaveFromBeforeTheTutorialWithUpgradesBoughtSkipsItAFreshOneDoesNot) {
    TempDir dir;
    {
        Game first(dir.path);
        EXPECT_EQ(first.Sequence(TutorSequenceId::TutorControls).CurrentlyActiveStep(), 0);
        // Forget the lessons as a save made before them would, with an upgrade bought.
        for (int v = 1; v <= 9; ++v) first.Store().SetLong(Key(static_cast<TutorSequenceId>(v)), 0);
        first.Player().TruckCharacteristicManager().AppendUpgrade(TruckCharacteristicType::MAX_SPEED,
                                                                  TruckUpgradePlacement::TRUCK_UPGRADE_DIALOG);
    }
    Game game(dir.path);
    game.Frames(5);
    for (int v : {1, 3, 5, 6, 7, 8, 9}) {
        auto id = static_cast<TutorSequenceId>(v);
        EXPECT_EQ(game.Store().GetLong(Key(id)), 1) << ToString(id);
        EXPECT_EQ(game.Sequence(id).CurrentlyActiveStep(), -1) << ToString(id);
    }
    EXPECT_FALSE(game.Launcher()->IsCharacterShown());
}

}  // namespace
