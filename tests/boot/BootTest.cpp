// The boot end to end over the real assets: order and timing, the compensation path, progress.
#include "audio/AudioController.h"
#include "audio/SoundPlayer.h"
#include "boot/Bootloader.h"
#include "boot/CodeAssetNames.h"
#include "boot/GameBootstrap.h"
#include "boot/RemoteAssetPreloader.h"
#include "camera/CameraController.h"
#include "core/save/DataHelper.h"
#include "economy/PlayerResourceService.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ParticlePresets.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/scene/Container.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "port/CranesController.h"
#include "skins/DefaultSkinOffer.h"
#include "skins/SkinOffer.h"
#include "support/ExpectedErrors.h"
#include "trash/CompositeSpawner.h"
#include "ui/ResetProgressDialog.h"
#include "uikit/DialogController.h"
#include "world/GameLocation.h"
#include "world/HitFeedback.h"
#include "world/LocationController.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>

namespace {

namespace fs = std::filesystem;

// Runs the game's boot over the real assets, with a temporary save directory and with time
// advanced by hand, and checks what loads, when and in which order. Boot starts the bootstrap on a
// new world, Run then feeds it fixed frames, and the moment the game scene loads is noted for
// comparison with the expected delays. The directory and the preferences outlast a second Boot
// within a test, which is how a restart on the same save is tried. The tests outside the fixture
// check the preloader and the data checks without a boot, partly on small asset folders that they
// write and remove themselves.
fs::path Assets() { return fs::path(JH_SOURCE_DIR) / "assets"; }

class BootFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep this directory apart from those of other tests
        // and of runs going on at the same time.
        _dir = fs::temp_directory_path() /
               ("jh_boot_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same name may have left, so each test starts
        // without a save.
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        engine::Log::SetQuiet(true);
    }
    void TearDown() override {
        // The world goes before the bootstrap that was started on it, and the directory last, when
        // the save in it is no longer in use.
        _world.reset();
        _boot.reset();
        fs::remove_all(_dir);
        engine::Log::SetQuiet(false);
    }
    void Boot() {
        _world = std::make_unique<engine::World>();
        _world->SetClock(_clock);
        // Subscribed before Start, so a load cannot be missed. Run adds the step to the elapsed
        // time after the frame, so the noted moment is the start of the loading frame, up to 1/60
        // s early and well within the 0.1 s the timing check allows.
        _world->Scenes().SceneLoaded.Subscribe([this](engine::Scene& s) {
            if (s.Name() == "game") _gameLoadedAt = _elapsed;
        });
        _boot = std::make_unique<game::GameBootstrap>();
        game::BootOptions options;
        options.dataDir = _dir;
        options.assetsDir = Assets();
        // The fixture keeps ownership; the preferences are declared before the bootstrap and so
        // outlive it.
        options.preferences = &_prefs;
        ASSERT_TRUE(_boot->Start(*_world, options));
    }
    // Steps the world at 60 frames a second. The small margin keeps rounding in the summed time
    // from adding a frame: one second is 60 frames, not 61. The clock moves before the frame, so
    // code that reads the time and code that uses the step agree.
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
        // A local store, destroyed on return, so it is gone before the boot opens the same
        // directory.
        game::DataHelper data(_dir / "save.db");
        data.Initialize();
        data.SetLong("IS_FIRST_SESSION", 1);
        data.SetLong("SomeOldProgress", 42);
    }

    fs::path _dir;
    // Starts at a fixed moment and moves only in Run, so the results do not depend on the
    // machine's time.
    engine::ManualClock _clock{engine::DateTime(std::chrono::milliseconds(1'700'000'000'000))};
    engine::Preferences _prefs;
    std::unique_ptr<game::GameBootstrap> _boot;
    // Declared after the bootstrap so that it is destroyed before it, the same order TearDown
    // keeps.
    std::unique_ptr<engine::World> _world;
    double _elapsed = 0;
    // Negative means the game scene has not loaded; a test that boots twice has to set it back
    // itself.
    double _gameLoadedAt = -1;
};

TEST_F(BootFixture, FreshSaveLoadsTheGameAboutOnePointTwoFiveSecondsAfterServicesAreReady) {
    _prefs.SetFloat("MusicVolume", 0.25f);
    Boot();
    // Stops short of 1.75 s, when the load is due: 0.5 s for the services and 1.25 s of preload.
    Run(1.6);
    EXPECT_LT(_gameLoadedAt, 0) << "loaded before the preload could have ended";
    // The game scene's audio controller uses the dialog service; the boot itself never does.
    EXPECT_FALSE(_boot->AppContainer().IsResolved<game::IDialogController>());
    Run(1.0);
    // Services ready 0.5 s after the first frame (analytics delay), then 1 s + 0.25 s of preload.
    ASSERT_GT(_gameLoadedAt, 0);
    EXPECT_NEAR(_gameLoadedAt, 0.5 + 1.25, 0.1);
    EXPECT_EQ(_world->Scenes().ActiveScene()->Name(), "game");
    // The game scene's audio: stored volumes applied, every sound type authored.
    engine::Container* scene = _world->Scenes().ActiveScene()->GetContainer();
    ASSERT_NE(scene, nullptr);
    auto& audio = scene->Resolve<game::AudioController>();
    float db = 0;
    ASSERT_TRUE(audio.GetAudioMixer().GetFloat("MusicVolume", db));
    // The stored 0.25 does not follow the plain decibel formula, where 20 * log10(0.25) is about
    // -12; the expected level belongs to the game's own scale.
    EXPECT_FLOAT_EQ(db, -60.0f);
    // Nothing was stored under this key before the boot. The fallback of -1 tells a key that is
    // still missing from a default of 1 that was written.
    EXPECT_FLOAT_EQ(_prefs.GetFloat("EffectsVolume", -1), 1.0f);
    engine::GameObject* music = _world->FindByName("Music");
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->GetComponent<engine::AudioSource>()->IsPlaying());
    EXPECT_EQ(music->GetComponent<engine::AudioSource>()->OutputAudioMixerGroup()->Name(), "Music");
    // Goes through the whole list of types, so one without a record or a clip shows up here by
    // name.
    for (auto type : game::SoundPlayer::AllSoundTypes)
        EXPECT_NO_THROW(audio.GetSoundPlayer().PlaySoundByType(type, 0.1f)) << game::SoundPlayer::SoundTypeName(type);
    // The curtain survived the change and fades out.
    Run(1.0);
    EXPECT_EQ(_world->FindByName("Bootloader"), nullptr);
    engine::GameObject* curtain = _world->FindByName("LoadingCurtain");
    ASSERT_NE(curtain, nullptr);
    EXPECT_FALSE(curtain->ActiveSelf());
}

// The skin stands, the port's yard and the camera rig get their collaborators from installers of
// their own in the game scene: a stand without its shop stays empty, a yard without the locations
// never switches, and a hit without the rig's shake leaves the view still.
TEST_F(BootFixture, TheGameSceneHandsTheSkinStandsThePortYardAndTheCameraRigTheirCollaborators) {
    Boot();
    // Past the load, which a fresh save reaches at about 1.75 s.
    Run(2.6);
    ASSERT_EQ(_world->Scenes().ActiveScene()->Name(), "game");
    auto offers = _world->FindObjectsOfType<game::SkinOffer>();
    auto defaults = _world->FindObjectsOfType<game::DefaultSkinOffer>();
    ASSERT_FALSE(offers.empty());
    ASSERT_FALSE(defaults.empty());
    for (auto* stand : offers) EXPECT_NE(stand->Buffer().PurchaseController, nullptr) << stand->gameObject().Name();
    for (auto* stand : defaults) EXPECT_TRUE(stand->IsInitialized()) << stand->gameObject().Name();

    auto* yard = _world->FindObjectOfType<game::CranesController>();
    ASSERT_NE(yard, nullptr);
    auto& locations = _world->Scenes().ActiveScene()->GetContainer()->Resolve<game::LocationController>();
    game::GameLocation* port = locations.GetLocation(game::LocationType::PORT);
    ASSERT_NE(port, nullptr);
    ASSERT_FALSE(port->Spawners().empty());
    // Compared with the earlier count and not with a fixed number, so the test does not depend on
    // where the yard starts.
    int before = yard->TrashCollectedAmount();
    // Fires the spawner's signal by hand in place of a collected piece; the count moves only if
    // the yard is subscribed to the port's spawners.
    port->Spawners().front()->TrashCollected.Invoke();
    EXPECT_EQ(yard->TrashCollectedAmount(), before + 1);

    auto* rig = _world->FindObjectOfType<game::CameraController>();
    auto* feedback = _world->FindObjectOfType<game::HitFeedback>();
    ASSERT_NE(rig, nullptr);
    ASSERT_NE(feedback, nullptr);
    ASSERT_TRUE(rig->IsInitialized());
    ASSERT_NE(rig->GetCamera(), nullptr);
    feedback->Hit(4);
    // No frame runs after the hit, so the shake must have been started inside the call, through
    // the link between the feedback and the rig.
    EXPECT_TRUE(rig->Shaker()->IsShaking(*rig->GetCamera()));
}

// Every particle preset the running game asks for is on the content check's list, so the check
// catches a preset the data lacks before a player meets the silent effect.
TEST_F(BootFixture, TheContentCheckKnowsEveryPresetTheGameAsksFor) {
    Boot();
    Run(4.0);
    ASSERT_EQ(_world->Scenes().ActiveScene()->Name(), "game");
    std::set<std::string> listed;
    for (const auto& n : game::ParticlePresetsAskedByCode()) listed.insert(n.name);
    const std::set<std::string>& asked = engine::ParticlePresets::Of(*_world).Requested();
    // Guards against an empty pass: with no preset asked for, the loop below would check nothing
    // and still succeed.
    EXPECT_GE(asked.size(), 5u);
    for (const std::string& name : asked) EXPECT_TRUE(listed.count(name)) << name << " is asked for but not on the list";
}

TEST_F(BootFixture, CompensationHoldsTheSceneUntilTheResetDialogClosesAndGrantsMoneyOnce) {
    PrepareSaveNeedingCompensation();
    Boot();
    // More than twice the time a fresh save needs, so a scene that is still missing is being held
    // and not merely late.
    Run(4.0);
    EXPECT_LT(_gameLoadedAt, 0);
    // The cast reaches members of the concrete class, so the interface has to stay bound to a
    // DialogController for this test.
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
    // A new service made over the boot's store, so the amount is read from the saved data and not
    // from a service that the game already holds.
    game::PlayerResourceService resources(_boot->Data());
    EXPECT_DOUBLE_EQ(resources.GetResourceAmount(game::GameResourcesType::MONEY), 5000.0);
    // The dialog lives in the world that is destroyed next, so the pointer is dropped first.
    dialog = nullptr;

    // A second start neither wipes nor compensates again.
    _world.reset();
    _boot.reset();
    _gameLoadedAt = -1;
    Boot();
    // Checked before the load, because the game scene's audio resolves the dialog service itself
    // and would hide whether the boot had asked for it.
    Run(1.6);
    EXPECT_FALSE(_boot->AppContainer().IsResolved<game::IDialogController>());
    Run(1.4);
    EXPECT_GT(_gameLoadedAt, 0);
    game::PlayerResourceService again(_boot->Data());
    // A second grant on top of the first would show as 10000.
    EXPECT_DOUBLE_EQ(again.GetResourceAmount(game::GameResourcesType::MONEY), 5000.0);
}

TEST(RemoteAssetPreloaderTest, ProgressNeverDecreasesAndAFailedGroupIsSkipped) {
    jh::test::ExpectLoggedErrors();
    engine::Log::SetQuiet(true);
    engine::World world;
    engine::AssetStore store(Assets());
    // "TruckModel" has two assets (slow), "Dialog" one; "Atlas" has none and fails.
    store.AddEntry({"t1", engine::AssetKind::Data, "ui/dialog_config.json", {"TruckModel"}, {}});
    // The same file serves all the entries; what matters is the ids and how the entries are
    // grouped by label.
    store.AddEntry({"t2", engine::AssetKind::Data, "ui/dialog_config.json", {"TruckModel"}, {}});
    store.AddEntry({"d1", engine::AssetKind::Data, "ui/dialog_config.json", {"Dialog"}, {}});
    // Spreads the downloads over many frames, so there is progress to report between the start and
    // the end.
    store.SetLatency(400);
    store.Attach(world);
    game::RemoteAssetPreloader preloader(store);
    std::vector<float> reports;
    bool resolved = false;
    // Both signals are subscribed before the routine starts, so the first report is not missed.
    preloader.DownloadingProgressChanged.Subscribe([&](float p) { reports.push_back(p); });
    preloader.AllDependenciesResolved.Subscribe([&] { resolved = true; });
    world.StartRoutine(preloader.DownloadDependencies());
    // At most 360 frames, or six seconds, so a preloader that never finishes fails the next check
    // and does not hang the test.
    for (int i = 0; i < 60 * 6 && !resolved; ++i) world.Frame(1.0 / 60.0);
    EXPECT_TRUE(resolved);
    EXPECT_TRUE(preloader.IsAllDependenciesResolved());
    ASSERT_GE(reports.size(), 3u);
    // Strictly greater: a repeated value fails as well as a falling one.
    for (std::size_t i = 1; i < reports.size(); ++i) EXPECT_GT(reports[i], reports[i - 1]);
    EXPECT_FLOAT_EQ(reports.back(), 1.0f);
    EXPECT_EQ(store.LiveOperationCount(), 0u) << "every download handle is released";
    engine::Log::SetQuiet(false);
}

TEST(CheckDataTest, TheShippedScenesPrefabsAndCatalogueAreValid) {
    std::vector<std::string> problems;
    EXPECT_TRUE(game::GameBootstrap::CheckData(Assets(), problems));
    // Gives each problem a failure of its own, since the check above would say only that the
    // result was false.
    for (const auto& p : problems) ADD_FAILURE() << p;
}

TEST(CheckDataTest, SoundPlayersNeedARecipeForEveryClipAndARecordForEveryType) {
    fs::path dir = fs::temp_directory_path() / "jh_check_sounds";
    fs::remove_all(dir);
    fs::create_directories(dir / "audio");
    fs::create_directories(dir / "ui");
    fs::copy_file(Assets() / "ui" / "dialog_config.json", dir / "ui" / "dialog_config.json");
    // The only recipe in this folder, so any other clip the scene names has to be reported.
    fs::copy_file(Assets() / "audio" / "click.json", dir / "audio" / "click.json");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // check reads it.
    std::ofstream(dir / "catalog.json") << R"({"assets": [{"id": "s", "kind": "scene", "address": "s", "file": "s.json"}]})";
    // One scene holds the three cases: CLICK has a record and a recipe, COIN_LAST has a record
    // whose recipe is absent, and the remaining types have no record. The separate audio source
    // names an absent recipe too, outside the player's list.
    std::ofstream(dir / "s.json") << R"({"objects": [{"name": "Audio", "components": [
        {"type": "SoundPlayer", "fields": {"sounds": [{"Type": "CLICK", "AudioClip": "click"}, {"Type": "COIN_LAST", "AudioClip": "kazoo"}]}},
        {"type": "AudioSource", "fields": {"clip": "trumpet"}}]}]})";
    std::vector<std::string> problems;
    EXPECT_FALSE(game::GameBootstrap::CheckData(dir, problems));
    // Searches for a part of the text, so the test does not depend on the full wording, the order
    // or other problems in the list.
    auto has = [&](const std::string& text) {
        for (const auto& p : problems)
            if (p.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("no sound recipe \"trumpet\""));
    EXPECT_TRUE(has("COIN_LAST: no sound recipe \"kazoo\""));
    EXPECT_TRUE(has("no sound for SHORT_FANFARE"));
    EXPECT_FALSE(has("no sound for CLICK"));
    // COIN_LAST does have a record, so its absent recipe is its only problem; the type itself must
    // not be reported as well.
    EXPECT_FALSE(has("no sound for COIN_LAST"));
    fs::remove_all(dir);
}

TEST(CheckDataTest, APresetOrSoundTheCodeAsksForMustExist) {
    const fs::path dir = fs::temp_directory_path() / ("jh_check_code_names_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "effects");
    fs::copy(Assets() / "audio", dir / "audio");
    // The copy is complete but for this recipe and the preset erased below, so exactly two
    // problems are expected.
    fs::remove(dir / "audio" / "sell.json");
    nlohmann::json presets = nlohmann::json::parse(std::ifstream(Assets() / engine::ParticlePresets::FileName));
    presets.erase("TruckSparks");
    std::ofstream(dir / engine::ParticlePresets::FileName) << presets.dump();

    std::vector<std::string> problems;
    game::CheckCodeAssetNames(dir, problems);
    // The whole list is compared, so an extra problem fails too, and presets must be reported
    // before sounds.
    EXPECT_EQ(problems,
              (std::vector<std::string>{"effects/particles.json: TruckSparks: no such preset; needed by the truck's sparks",
                                        "audio/sell.json: no such sound recipe; needed by a sale at the exchanger"}));
    problems.clear();
    // The same check over the full assets finds nothing, which ties the two problems above to the
    // two removed entries.
    game::CheckCodeAssetNames(Assets(), problems);
    EXPECT_TRUE(problems.empty());
    fs::remove_all(dir);
}

}  // namespace
