// The boot end to end over the real assets: order and timing, the compensation path, progress.
#include "core/Bootloader.h"
#include "core/DataHelper.h"
#include "core/GameBootstrap.h"
#include "core/RemoteAssetPreloader.h"
#include "economy/PlayerResourceService.h"
#include "engine/AssetStore.h"
#include "engine/Container.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "ui/DialogController.h"
#include "ui/ResetProgressDialog.h"

#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

fs::path Assets() { return fs::path(JH_SOURCE_DIR) / "assets"; }

class BootFixture : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = fs::temp_directory_path() / ("jh_boot_" + std::to_string(::getpid()) +
                                            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        engine::Log::SetQuiet(true);
    }
    void TearDown() override {
        _world.reset();
        _boot.reset();
        fs::remove_all(_dir);
        engine::Log::SetQuiet(false);
    }
    void Boot() {
        _world = std::make_unique<engine::World>();
        _world->SetClock(_clock);
        _world->Scenes().SceneLoaded.Subscribe([this](engine::Scene& s) {
            if (s.Name() == "game") _gameLoadedAt = _elapsed;
        });
        _boot = std::make_unique<game::GameBootstrap>();
        game::BootOptions options;
        options.dataDir = _dir;
        options.assetsDir = Assets();
        options.preferences = &_prefs;
        ASSERT_TRUE(_boot->Start(*_world, options));
    }
    void Run(double seconds) {
        const double dt = 1.0 / 60.0;
        for (double t = 0; t < seconds - 1e-9; t += dt) {
            _clock.AdvanceSeconds(dt);
            _world->Frame(dt);
            _elapsed += dt;
        }
    }
    // A save from a version before the wipe: played before, wipe not yet happened.
    void PrepareSaveNeedingCompensation() {
        game::DataHelper data(_dir / "save.db");
        data.Initialize();
        data.SetLong("IS_FIRST_SESSION", 1);
        data.SetLong("SomeOldProgress", 42);
    }

    fs::path _dir;
    engine::ManualClock _clock{engine::DateTime(std::chrono::milliseconds(1'700'000'000'000))};
    engine::Preferences _prefs;
    std::unique_ptr<game::GameBootstrap> _boot;
    std::unique_ptr<engine::World> _world;
    double _elapsed = 0;
    double _gameLoadedAt = -1;
};

TEST_F(BootFixture, FreshSaveLoadsTheGameAboutOnePointTwoFiveSecondsAfterServicesAreReady) {
    Boot();
    Run(1.6);
    EXPECT_LT(_gameLoadedAt, 0) << "loaded before the preload could have ended";
    Run(1.0);
    // Services ready 0.5 s after the first frame (analytics delay), then 1 s + 0.25 s of preload.
    ASSERT_GT(_gameLoadedAt, 0);
    EXPECT_NEAR(_gameLoadedAt, 0.5 + 1.25, 0.1);
    EXPECT_FALSE(_boot->AppContainer().IsResolved<game::IDialogController>());
    EXPECT_EQ(_world->Scenes().ActiveScene()->Name(), "game");
    // The curtain survived the change and fades out.
    Run(1.0);
    EXPECT_EQ(_world->FindByName("Bootloader"), nullptr);
    engine::GameObject* curtain = _world->FindByName("LoadingCurtain");
    ASSERT_NE(curtain, nullptr);
    EXPECT_FALSE(curtain->ActiveSelf());
}

TEST_F(BootFixture, CompensationHoldsTheSceneUntilTheResetDialogClosesAndGrantsMoneyOnce) {
    PrepareSaveNeedingCompensation();
    Boot();
    Run(4.0);
    EXPECT_LT(_gameLoadedAt, 0);
    auto& dialogs = static_cast<game::DialogController&>(_boot->AppContainer().Resolve<game::IDialogController>());
    ASSERT_TRUE(dialogs.IsDialogOpened(game::DialogType::RESET_PROGRESS_DIALOG));
    // The old progress was wiped before anything read the store.
    EXPECT_EQ(_boot->Data().GetLong("SomeOldProgress"), 0);

    // Another dialog closing does not release the load.
    dialogs.DialogClosed.Invoke(game::DialogType::SETTINGS);
    Run(1.0);
    EXPECT_LT(_gameLoadedAt, 0);

    auto* dialog = _world->FindObjectOfType<game::ResetProgressDialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->Close();
    Run(0.5);
    EXPECT_GT(_gameLoadedAt, 0);
    game::PlayerResourceService resources(_boot->Data());
    EXPECT_DOUBLE_EQ(resources.GetResourceAmount(game::GameResourcesType::MONEY), 5000.0);
    dialog = nullptr;

    // A second start neither wipes nor compensates again.
    _world.reset();
    _boot.reset();
    _gameLoadedAt = -1;
    Boot();
    Run(3.0);
    EXPECT_GT(_gameLoadedAt, 0);
    EXPECT_FALSE(_boot->AppContainer().IsResolved<game::IDialogController>());
    game::PlayerResourceService again(_boot->Data());
    EXPECT_DOUBLE_EQ(again.GetResourceAmount(game::GameResourcesType::MONEY), 5000.0);
}

TEST(RemoteAssetPreloaderTest, ProgressNeverDecreasesAndAFailedGroupIsSkipped) {
    engine::Log::SetQuiet(true);
    engine::World world;
    engine::AssetStore store(Assets());
    // "TruckModel" has two assets (slow), "Dialog" one; "Atlas" has none and fails.
    store.AddEntry({"t1", engine::AssetKind::Data, "ui/dialog_config.json", {"TruckModel"}, {}});
    store.AddEntry({"t2", engine::AssetKind::Data, "ui/dialog_config.json", {"TruckModel"}, {}});
    store.AddEntry({"d1", engine::AssetKind::Data, "ui/dialog_config.json", {"Dialog"}, {}});
    store.SetLatency(400);
    store.Attach(world);
    game::RemoteAssetPreloader preloader(store);
    std::vector<float> reports;
    bool resolved = false;
    preloader.DownloadingProgressChanged.Subscribe([&](float p) { reports.push_back(p); });
    preloader.AllDependenciesResolved.Subscribe([&] { resolved = true; });
    world.StartRoutine(preloader.DownloadDependencies());
    for (int i = 0; i < 60 * 6 && !resolved; ++i) world.Frame(1.0 / 60.0);
    EXPECT_TRUE(resolved);
    EXPECT_TRUE(preloader.IsAllDependenciesResolved());
    ASSERT_GE(reports.size(), 3u);
    for (std::size_t i = 1; i < reports.size(); ++i) EXPECT_GT(reports[i], reports[i - 1]);
    EXPECT_FLOAT_EQ(reports.back(), 1.0f);
    EXPECT_EQ(store.LiveOperationCount(), 0u) << "every download handle is released";
    engine::Log::SetQuiet(false);
}

TEST(CheckDataTest, TheShippedScenesPrefabsAndCatalogueAreValid) {
    std::vector<std::string> problems;
    EXPECT_TRUE(game::GameBootstrap::CheckData(Assets(), problems));
    for (const auto& p : problems) ADD_FAILURE() << p;
}

}  // namespace
