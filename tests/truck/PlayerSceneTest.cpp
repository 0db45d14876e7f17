// The player's truck in its scene: death and respawn with progress kept and the camera on the new
// truck, the camera rig's unlock shot and shake, the read-out that waits for the first coin, the
// truck's sounds, and the game scene booted from its documents.
#include "support/FakeDialogs.h"
#include "support/PlayerGame.h"
#include "support/TruckTestSupport.h"

#include "boot/GameBootstrap.h"
#include "boot/PlayerInstaller.h"
#include "camera/CameraController.h"
#include "core/utils/GameEvents.h"
#include "economy/ExperienceService.h"
#include "economy/PlayerResourceService.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Preferences.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Container.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputSystem.h"
#include "engine/ui/Text.h"
#include "hud/UIResourceCounterView.h"
#include "support/ExpectedErrors.h"
#include "trash/TrashCatalog.h"
#include "trash/TrashSoundController.h"
#include "truck/HealthAgent.h"
#include "truck/MobilePlayerInputService.h"
#include "truck/MovementCoreAgent.h"
#include "truck/PlayerReadout.h"
#include "truck/TruckSoundsController.h"
#include "truck/TruckTuning.h"
#include "truck/Zorbel.h"
#include "uikit/IDialogController.h"
#include "uikit/TransferAnimationController.h"
#include "world/ExchangerInteractiveObject.h"
#include "world/GameLocation.h"
#include "world/HitFeedback.h"
#include "world/HomeArea.h"
#include "world/SaleEvents.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

using namespace game;
using namespace truck_test;

namespace {

// Built from the source folder's path, so the tests find the assets whatever directory they are
// run from.
std::filesystem::path Assets() { return std::filesystem::path(JH_SOURCE_DIR) / "assets"; }

using test_support::FakeDialogs;

// A small home area with a player, a two-camera rig and fake dialogs on top of the shared player
// services. Nothing moves until a test calls Seconds, so anything checked before that happened
// inside the call itself.
struct PlayerScene : test_support::PlayerGame {
    FakeDialogs dialogs;
    HomeArea area;
    CameraController* camera = nullptr;
    engine::VirtualCamera* mainCam = nullptr;
    engine::VirtualCamera* unitCam = nullptr;

    PlayerScene() {
        // The clips go in before the area is built, so they are already there when the truck and
        // the trash get their sound components.
        engine::AudioSystem::Of(world).LoadClips(Assets() / "audio");
        HomeAreaLayout layout;
        layout.GroundSize = {80, 1, 80};
        layout.Exchanger = {{0, 0, -30}, {8, 4, 8}};
        layout.RepairZone = {{30, 0, 30}, {4, 3, 4}};
        // The pair named here is the same one Load looks up, so the catalog has to contain it.
        layout.Trash.push_back({"pair_polygon_s1_1", {20, 0, 20}});
        PlayerInstanceController::Services s = Services();
        area = HomeArea::Build(world, layout, catalog, s);

        engine::GameObject& rig = world.CreateObject("CameraRig");
        mainCam = &world.CreateObject("Main", &rig.transform()).AddComponent<engine::VirtualCamera>();
        unitCam = &world.CreateObject("Unit", &rig.transform()).AddComponent<engine::VirtualCamera>();
        camera = &rig.AddComponent<CameraController>();
        camera->SetCameras(mainCam, unitCam);
        // The rig gets the dialogs as well as the player, because ShowTarget holds a shot back
        // while a dialog is open.
        camera->Initialize(*area.Player, nullptr, &dialogs);
    }
    // Asks the player each time, because a respawn replaces the instance. A reference kept across
    // a death points at the wreck, which is freed later.
    Zorbel& Truck() { return *area.Player->Instance(); }
    double Money() { return resources.GetResourceAmount(GameResourcesType::MONEY); }
    // Runs whole frames of 1/60 s, rounded to the nearest: 0.2 s gives 12 frames and 1.1 s gives
    // 66. The 0.5 guards against a float product just under a whole number losing a frame. World
    // and clock advance together, since some features count frame time and others read the clock.
    void Seconds(float s) {
        for (int i = 0, n = static_cast<int>(s * 60 + 0.5f); i < n; ++i) {
            world.Frame(1.0 / 60.0);
            clock.AdvanceSeconds(1.0 / 60);
        }
    }
    // Hands the storage finished collections directly, without trash objects or collecting time.
    // The lookup result is used unchecked, so the pair must be in the catalog.
    void Load(int pieces) {
        const TrashConfig& config = *catalog.FindPair("pair_polygon_s1_1")->Config;
        for (int i = 0; i < pieces; ++i) {
            TrashCollectingStoppedEventArgs e;
            e.Reason = ReasonStoppingCollecting::COLLECTING_COMPLETED;
            e.TrashConfig = &config;
            area.Player->GetTrashStorage().ForceAddTrash(e);
        }
    }
};

}  // namespace

// Follows one death through its stages: the wreck at once, the new truck after WreckDelay, then
// the wreck's removal. Load and location are set before the kill so that the test can see them
// carried over.
TEST(PlayerTruck, DeathRespawnsOnTheSameModulesAndTheCameraFollowsTheNewTruck) {
    PlayerScene g;
    g.Seconds(0.2f);
    Zorbel* first = &g.Truck();
    EXPECT_EQ(g.mainCam->Follow(), &first->transform());
    EXPECT_EQ(g.mainCam->Priority(), CameraController::DefaultMainCamPriority);
    // The camera with the higher priority is the live one, so one below the main camera keeps the
    // unit camera waiting.
    EXPECT_EQ(g.unitCam->Priority(), CameraController::DefaultMainCamPriority - 1);

    g.Load(2);
    GameLocation& location = g.world.CreateObject("Location").AddComponent<GameLocation>();
    g.area.Player->OnLocationChanged(location);
    int instances = 0;
    // Subscribed after the first truck exists, so the count covers replacements alone.
    g.area.Player->InstanceChanged.Subscribe([&](Zorbel&) { ++instances; });

    g.area.Player->GetHealthController().Kill();
    EXPECT_TRUE(first->IsWrecked());
    EXPECT_EQ(first->GetMovementCoreAgent(), nullptr);  // the wreck neither moves nor collects
    // The checks bracket the respawn: none 0.1 s before the delay ends and exactly one 0.1 s after
    // it. A default TruckTuning serves here because the test leaves the world's table unchanged.
    g.Seconds(TruckTuning().WreckDelay - 0.1f);
    EXPECT_EQ(instances, 0);
    g.Seconds(0.2f);
    ASSERT_EQ(instances, 1);
    Zorbel* second = &g.Truck();
    // The wreck is still alive at this point, so its address cannot have been reused and differing
    // pointers do mean a different truck.
    ASSERT_NE(second, first);
    EXPECT_EQ(g.mainCam->Follow(), &second->transform());
    EXPECT_TRUE(g.area.Player->GetHealthController().HealthIsFully());
    // The load belongs to the player and not to the truck, so the two pieces from before the death
    // are still there.
    EXPECT_EQ(g.area.Player->GetTrashStorage().PiecesCount(), 2);
    EXPECT_EQ(g.area.Player->CurrentLocation(), &location);
    EXPECT_NEAR(second->transform().Position().x, g.area.Player->SpawnPosition().x, 0.01f);
    // For a second the wreck and the new truck coexist; then the wreck is freed, so only its
    // object's address is asked about.
    const engine::GameObject* wreck = &first->gameObject();
    EXPECT_TRUE(g.world.IsAlive(wreck));
    // With the 0.1 s already run since the respawn this makes about 1.2 s, past the second for
    // which both trucks exist.
    g.Seconds(1.1f);
    EXPECT_FALSE(g.world.IsAlive(wreck));
    EXPECT_EQ(g.area.Player->Deaths(), 1);
}

// One hit starts three effects: a flash on the model, a camera shake and a floating number. The
// test records the model's look first so that it can prove each part is restored.
TEST(PlayerTruck, AHitFlashesTheTruckShakesTheViewAndShowsThePointsLostThenAllIsAsBefore) {
    PlayerScene g;
    engine::GameObject& hud = g.world.CreateObject("HudCanvas");
    hud.AddComponent<engine::Canvas>();
    auto& feedback = g.world.CreateObject("Feedback").AddComponent<HitFeedback>();
    feedback.Initialize(*g.area.Player, g.camera, &hud.transform());
    g.Seconds(0.2f);
    std::vector<engine::MeshRenderer*> parts =
        g.Truck().ModelParent()->gameObject().GetComponentsInChildren<engine::MeshRenderer>();
    ASSERT_FALSE(parts.empty());
    std::vector<bool> own;
    // Remembers which renderers had a material of their own, because the flash has to change the
    // emission and could leave shared materials split up afterwards.
    for (auto* r : parts) own.push_back(r->HasOwnMaterial());
    // Taken by value, so it keeps the colour from before the hit while the material changes.
    const engine::Color before = parts.front()->EffectiveMaterial().Emission();

    g.area.Player->GetHealthController().ApplyDamage(4);
    // The flash level, the number and the shake are checked before any frame has run, so they must
    // start inside the damage call.
    EXPECT_FLOAT_EQ(feedback.FlashLevel(), 1.0f);
    ASSERT_EQ(feedback.NumbersShown(), 1u);
    engine::GameObject* number = g.world.FindByName("HitNumber");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->GetComponent<engine::Text>()->GetText(), "-4");
    EXPECT_TRUE(g.camera->Shaker()->IsShaking(*g.mainCam));
    // Three frames are enough for the flash to reach the materials while it is still strong.
    g.Seconds(0.05f);
    EXPECT_GT(parts.front()->EffectiveMaterial().Emission().r, before.r + 0.3f);  // hot

    // Just past the life of the number, by which time the flash and the shake must be over too.
    g.Seconds(HitFeedback::NumberSeconds + 0.1f);
    EXPECT_EQ(feedback.FlashLevel(), 0.0f);
    EXPECT_EQ(feedback.NumbersShown(), 0u);
    EXPECT_FALSE(g.camera->Shaker()->IsShaking(*g.mainCam));
    EXPECT_FLOAT_EQ(parts.front()->EffectiveMaterial().Emission().r, before.r);
    // A renderer that shared its material before the hit must share it again, not keep a private
    // copy that merely looks the same.
    for (std::size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(parts[i]->HasOwnMaterial(), own[i]) << i;
    // Healing is no hit.
    g.area.Player->GetHealthController().Append(4);
    EXPECT_EQ(feedback.NumbersShown(), 0u);
}

// The attempts come at 0, 1.0 and 3.5 s. The second falls inside the interval and is dropped, the
// third is past it and plays. No frames run here, so the interval is measured on the clock.
TEST(PlayerTruck, StorageFullSignalIsThrottledByTheInterval) {
    PlayerScene g;
    int signals = 0;
    g.area.Player->StorageFullSignalled.Subscribe([&] { ++signals; });
    auto& collector = g.area.Player->GetTrashCollector();
    collector.NotEnoughStorageForCollect.Invoke();  // the first always plays
    g.clock.AdvanceSeconds(1.0);
    collector.NotEnoughStorageForCollect.Invoke();
    EXPECT_EQ(signals, 1);
    g.clock.AdvanceSeconds(2.5);
    collector.NotEnoughStorageForCollect.Invoke();
    EXPECT_EQ(signals, 2);
}

TEST(CameraController, UnlockShotIsExclusiveAndWaitsForTheLastDialog) {
    PlayerScene g;
    engine::Transform& unitA = g.world.CreateObject("UnitA").transform();
    engine::Transform& unitB = g.world.CreateObject("UnitB").transform();
    // Starts at once because no dialog is open. From here until the shot ends the rig is busy and
    // refuses other targets.
    g.camera->ShowTarget(unitA);
    g.camera->ShowTarget(unitB);  // dropped, not queued
    EXPECT_EQ(g.unitCam->Follow(), &unitA);
    EXPECT_EQ(g.unitCam->Priority(), CameraController::DefaultMainCamPriority + 1);
    g.Seconds(CameraController::UnitShotDuration + 0.1f);
    EXPECT_EQ(g.unitCam->Priority(), CameraController::DefaultMainCamPriority - 1);
    EXPECT_FALSE(g.camera->IsBusy());
    // Still following the first unit after the shot ended shows that the second request was
    // dropped. A queued one would have moved the camera by now.
    EXPECT_EQ(g.unitCam->Follow(), &unitA);

    g.dialogs.OpenDialog(DialogType{}, nullptr);
    // The same dialog type is opened twice, so the rig has to count open dialogs; remembering the
    // type alone would release the shot after the first close.
    g.dialogs.OpenDialog(DialogType{}, nullptr);
    g.camera->ShowTarget(unitB);
    // A waiting shot already counts as busy, although the unit camera has not moved yet.
    EXPECT_TRUE(g.camera->IsBusy());
    g.dialogs.Close(DialogType{});
    EXPECT_NE(g.unitCam->Follow(), &unitB);  // one dialog still open
    g.dialogs.Close(DialogType{});
    // No frame runs between the close and this check, so the shot starts from the dialog's own
    // close event.
    EXPECT_EQ(g.unitCam->Follow(), &unitB);
    EXPECT_EQ(g.unitCam->Priority(), CameraController::DefaultMainCamPriority + 1);
}

TEST(CameraController, ShakeRaisesTheGainsForItsDurationAndARestartReplacesIt) {
    PlayerScene g;
    // The arguments are amplitude, frequency and duration, in that order, as the two gains read
    // below confirm.
    g.camera->ShakeCamera(2.0f, 3.0f, 1.0f);
    auto* noise = g.mainCam->gameObject().GetComponent<engine::CameraNoise>();
    ASSERT_NE(noise, nullptr);
    EXPECT_FLOAT_EQ(noise->AmplitudeGain(), 2.0f);
    EXPECT_FLOAT_EQ(noise->FrequencyGain(), 3.0f);
    // The first shake would end at 1.0 s. The second starts at 0.6 s and runs to 1.6 s, so the
    // check at 1.2 s fails if the first one's end still fires, and the check at 1.8 s finds both
    // over.
    g.Seconds(0.6f);
    g.camera->ShakeCamera(1.0f, 2.0f, 1.0f);  // the first shake's end must not cut this one short
    g.Seconds(0.6f);
    EXPECT_FLOAT_EQ(noise->AmplitudeGain(), 1.0f);
    g.Seconds(0.6f);
    // At rest the amplitude is 0, which removes the noise, while the frequency goes back to 1 and
    // not to 0.
    EXPECT_FLOAT_EQ(noise->AmplitudeGain(), 0.0f);
    EXPECT_FLOAT_EQ(noise->FrequencyGain(), 1.0f);
}

TEST(PlayerReadout, MoneyChangesWhenTheFirstCoinLandsAndStorageAtOnce) {
    PlayerScene g;
    auto& readout = g.world.CreateObject("Hud").AddComponent<PlayerReadout>();
    readout.Initialize(g.resources, g.area.Player->GetTrashStorage());
    EXPECT_EQ(readout.MoneyShown(), "$ 0");
    g.Load(3);
    // The storage text follows the load without a frame being run.
    EXPECT_EQ(readout.StorageShown(), "3 / " + std::to_string(g.area.Player->GetTrashStorage().TotalVolume()));

    int lastCoins = 0;
    g.area.Transfers->LastCoinArrived.Subscribe([&] { ++lastCoins; });
    // Enters the exchanger by calling its trigger with the truck's collider, so no driving is
    // needed. The sale is complete when the call returns: the storage is empty and the money is
    // paid.
    g.area.Exchanger->OnTriggerEnter(*g.Truck().gameObject().GetComponent<engine::Collider>());
    const double money = g.Money();
    // With a single coin the first would also be the last, and the check on the order below would
    // mean nothing.
    ASSERT_GE(money, 2.0);  // more than one coin flies
    EXPECT_EQ(readout.StorageShown(), "0 / " + std::to_string(g.area.Player->GetTrashStorage().TotalVolume()));
    EXPECT_EQ(readout.MoneyShown(), "$ 0");  // paid, but not shown before a coin lands

    bool changedBeforeLastCoin = false;
    // Runs frame by frame for at most five seconds and stops at the first change of the text. The
    // flag keeps the result of that last frame: true if the text changed while the last coin was
    // still flying.
    for (int i = 0; i < 60 * 5 && readout.MoneyShown() == "$ 0"; ++i) {
        g.Seconds(1.0f / 60);
        changedBeforeLastCoin = readout.MoneyShown() != "$ 0" && lastCoins == 0;
    }
    EXPECT_TRUE(changedBeforeLastCoin);
    // The first coin brings the whole amount, not its own share. The cast drops any decimals, as
    // the counter shows whole money.
    EXPECT_EQ(readout.MoneyShown(), "$ " + std::to_string(static_cast<long long>(money)));
    g.Seconds(3.0f);
    // The event comes once for the sale, however many coins flew.
    EXPECT_EQ(lastCoins, 1);
}

// Covers the pitch formula on its own first, then the events that feed it on a live truck.
TEST(TruckSounds, MotorPitchFollowsSpeedAndTheCurveAtTopSpeed) {
    PlayerScene g;
    TruckSoundsController* sounds = g.Truck().SoundsController();
    ASSERT_NE(sounds, nullptr);
    struct Case {
        float speed;
        double time;
        float pitch;
    };
    // The authored curve starts at 0.9 and peaks at 1.0 at 0.6 s; it loops every 2.4 s.
    for (const Case& c : {Case{0, 0, 1.0f}, Case{0.5f, 0, 1.25f}, Case{0.95f, 0, 1.475f}, Case{-1, 0, 1.0f},
                          Case{0.96f, 0, 1.45f}, Case{1.0f, 0.6, 1.5f}, Case{1.0f, 3.0, 1.5f}})
        EXPECT_NEAR(sounds->EnginePitchFor(c.speed, c.time), c.pitch, 1e-4) << c.speed << " at " << c.time;

    IMovementCore& core = g.area.Player->GetMovementCore();
    // Raised by hand on the player's core, so the truck need not move. The second value is the
    // share of top speed that sets the pitch.
    core.Moving.Invoke(MovingEventArgs{10, 0.5f});
    EXPECT_NEAR(sounds->MotorSource()->Pitch(), 1.25f, 1e-4);
    core.Drifting.Invoke(DriftingEventArgs{-0.5f});
    // The side of the drift does not matter: the size 0.5 times the default maximum of 0.1 gives
    // 0.05.
    EXPECT_NEAR(sounds->DriftSource()->Volume(), 0.05f, 1e-4);
    g.Seconds(1.1f);
    // The motor fades in instead of starting at full volume, and the fade must be done within 1.1
    // s.
    EXPECT_NEAR(sounds->MotorSource()->Volume(), TruckTuning().Sounds.EngineMaxVolume, 1e-3);
    EXPECT_TRUE(sounds->MotorSource()->IsPlaying());
}

// Levels and pitches are read from the world's tuning when they apply: an edited table is heard.
TEST(TruckSounds, FollowTheWorldsTuning) {
    PlayerScene g;
    // A reference to the world's own table, edited after the truck was built. Values copied by the
    // sounds at creation would miss these changes.
    TruckTuning& tuning = TruckTuning::Of(g.world);
    tuning.Sounds.MinEnginePitch = 0.5f;
    tuning.Sounds.MaxEnginePitch = 2.5f;
    tuning.Sounds.MaxDriftVolume = 0.4f;
    TruckSoundsController* sounds = g.Truck().SoundsController();
    ASSERT_NE(sounds, nullptr);
    IMovementCore& core = g.area.Player->GetMovementCore();
    core.Moving.Invoke(MovingEventArgs{10, 0.5f});
    // Half speed between 0.5 and 2.5 is 0.5 + 2.0 * 0.5 = 1.5, where the default table would give
    // 1.25.
    EXPECT_NEAR(sounds->MotorSource()->Pitch(), 1.5f, 1e-4);
    core.Drifting.Invoke(DriftingEventArgs{-0.5f});
    // Half a drift at a maximum of 0.4 gives 0.2, against 0.05 with the defaults.
    EXPECT_NEAR(sounds->DriftSource()->Volume(), 0.2f, 1e-4);
}

TEST(TruckSounds, DeathExplodesFadesTheMotorAndSilencesTheDrift) {
    PlayerScene g;
    // Lets the motor finish fading in, so that the fade after the death starts from a volume that
    // can be heard.
    g.Seconds(1.1f);
    TruckSoundsController* sounds = g.Truck().SoundsController();
    ASSERT_NE(sounds, nullptr);
    // The sources are fetched before the kill because the controller is destroyed with it. They
    // have to outlive it, or the explosion and the motor's fade would be cut off.
    engine::AudioSource* motor = sounds->MotorSource();
    engine::AudioSource* drift = sounds->DriftSource();
    engine::AudioSource* explosion = sounds->ExplosionSource();
    // Puts the drift sound at its maximum, so that the zero checked later is a real change.
    g.area.Player->GetMovementCore().Drifting.Invoke(DriftingEventArgs{1.0f});
    g.area.Player->GetHealthController().Kill();
    EXPECT_TRUE(explosion->IsPlaying());
    EXPECT_FLOAT_EQ(explosion->Pitch(), TruckTuning().Sounds.ExplosionPitch);
    EXPECT_EQ(g.Truck().SoundsController(), nullptr);  // destroyed with the other agents
    g.Seconds(0.6f);
    EXPECT_FLOAT_EQ(drift->Volume(), 0.0f);
    EXPECT_NEAR(motor->Volume(), 0.0f, 1e-3);
}

// Boots through GameBootstrap as the game does, then checks that the parts the scene's documents
// create are connected to one another.
TEST(GameScene, BootsIntoTheTruckWithCameraReadoutAndJoystick) {
    // The process id keeps test runs side by side out of each other's data. Clearing the folder
    // first removes anything left by an earlier run that had the same id.
    const auto dir = std::filesystem::temp_directory_path() / ("jh_player_scene_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        // The inner block ends the life of the preferences and everything else using the folder
        // before the folder is deleted.
        engine::Preferences prefs(dir / "prefs.json");
        engine::ManualClock clock;
        auto boot = std::make_unique<GameBootstrap>();
        auto world = std::make_unique<engine::World>();
        world->SetClock(clock);
        BootOptions options;
        options.dataDir = dir;
        options.assetsDir = Assets();
        options.preferences = &prefs;
        ASSERT_TRUE(boot->Start(*world, options));
        PlayerInstaller* installer = nullptr;
        // The scene arrives some frames after Start, so this polls for up to ten seconds of game
        // time. The assignment inside the condition is intended: the loop ends as soon as an
        // installer is found.
        for (int i = 0; i < 60 * 10 && !(installer = world->FindObjectOfType<PlayerInstaller>()); ++i) {
            clock.AdvanceSeconds(1.0 / 60);
            world->Frame(1.0 / 60);
        }
        ASSERT_NE(installer, nullptr) << "the game scene never loaded";
        for (int i = 0; i < 30; ++i) world->Frame(1.0 / 60);
        ASSERT_NE(installer->Player(), nullptr);
        ASSERT_NE(installer->Player()->Instance(), nullptr);
        EXPECT_NE(installer->GetJoystick(), nullptr);
        // The exchanger is part of the world layout now, not of a separate home area.
        auto* exchanger = world->FindObjectOfType<ExchangerInteractiveObject>();
        ASSERT_NE(exchanger, nullptr);
        // The installer must report the centre of the exchanger that is really in the world, since
        // other code steers by that position.
        EXPECT_NEAR(glm::length(installer->ExchangerPosition() - exchanger->ExchangeAreaCenter()), 0, 1e-3);
        auto* camera = world->FindObjectOfType<CameraController>();
        ASSERT_NE(camera, nullptr);
        ASSERT_NE(camera->GetCamera(), nullptr);
        EXPECT_EQ(camera->GetCamera()->Follow(), &installer->Player()->Instance()->transform());
        // The HUD's money counter shows the balance from the start.
        auto* money = world->FindObjectOfType<UIResourceCounterView>();
        ASSERT_NE(money, nullptr);
        EXPECT_EQ(money->Shown(), "0");
        // The world goes first, then the bootstrap that started it, while the clock and the
        // preferences they were given still exist.
        world.reset();
        boot.reset();
    }
    std::filesystem::remove_all(dir);
}

// Raises the stop event directly on a piece, so no truck or collecting time is involved.
TEST(TrashSounds, HomeAreaTrashPlaysItsClipOnlyWhenCollectionCompletes) {
    PlayerScene g;
    ASSERT_FALSE(g.area.Trash.empty());
    Trash& trash = *g.area.Trash.front();
    auto* sound = trash.gameObject().GetComponent<TrashSoundController>();
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(sound->Source(), nullptr);
    EXPECT_NE(sound->Source()->Clip(), nullptr);
    // The source must be blended as the trash controller defines it, so the sound is placed at the
    // piece.
    EXPECT_FLOAT_EQ(sound->Source()->SpatialBlend(), TrashSoundController::SpatialBlend);
    TrashCollectingStoppedEventArgs e;
    e.Trash = &trash;
    e.Reason = ReasonStoppingCollecting::COLLECTING_INTERRUPTED;
    trash.CollectingStopped.Invoke(e);
    EXPECT_FALSE(sound->Source()->IsPlaying());
    // The same event is sent again with just the reason changed, which proves that the reason
    // alone decides whether the clip plays.
    e.Reason = ReasonStoppingCollecting::COLLECTING_COMPLETED;
    trash.CollectingStopped.Invoke(e);
    EXPECT_TRUE(sound->Source()->IsPlaying());
}

// The installer is taken through the container's order by hand: InstallBindings, Start, then
// OnContainerStarted. The first round lacks services and the second has what a truck needs.
TEST(PlayerInstaller, PlayerOnlyModeAndMissingServicesAreSafe) {
    jh::test::ExpectLoggedErrors();
    engine::World world;
    engine::AssetStore store(Assets());
    FakeDataProvider save;
    ExperienceData expData = ExperienceData::Load(Assets() / "economy/experience.json");
    PlayerResourceService resources{save};
    ExperienceService experience{save, expData};
    {
        // Without the store and the economy there is no truck, and no crash.
        engine::Container bare;
        // This container holds the asset store but no save data, resources or experience, so the
        // installer has to give up on the player.
        bare.BindInstance<engine::AssetStore>(store);
        auto& installer = world.CreateObject("Bare").AddComponent<PlayerInstaller>();
        installer.InstallBindings(bare);
        bare.Start();
        installer.OnContainerStarted(bare);
        EXPECT_EQ(installer.Player(), nullptr);
        // The failed install must not leave a binding behind, or others would resolve a player
        // that does not exist.
        EXPECT_EQ(bare.TryResolve<PlayerInstanceController>(), nullptr);
    }
    engine::Container c;
    c.BindInstance<engine::AssetStore>(store);
    c.BindInstance<IDataProvider>(save);
    c.BindInstance<IPlayerResourceService>(resources);
    c.BindInstance<IExperienceService>(experience);
    auto& installer = world.CreateObject("Player").AddComponent<PlayerInstaller>();
    installer.SetHomeAreaFile("");
    // Set before InstallBindings, so the truck is created at this place; its x of 5 is checked
    // below.
    installer.SetSpawnPosition({5, 0, 5});
    installer.InstallBindings(c);
    c.Start();
    installer.OnContainerStarted(c);
    ASSERT_NE(installer.Player(), nullptr);
    // The container and the installer must hand out the same player, not two instances.
    EXPECT_EQ(c.TryResolve<PlayerInstanceController>(), installer.Player());
    EXPECT_NE(c.TryResolve<TrashCatalog>(), nullptr);
    EXPECT_NE(c.TryResolve<TransferAnimationController>(), nullptr);
    EXPECT_EQ(installer.Exchanger(), nullptr);  // the world's installer brings the exchanger
    EXPECT_NEAR(installer.Player()->Instance()->transform().Position().x, 5.0f, 1e-3);
    // With no exchanger of its own the installer still answers with a usable position, here one
    // that shares the spawn's z of 5.
    EXPECT_NEAR(installer.ExchangerPosition().z, 5.0f, 1e-3);

    // The sale sound hears the player's sales at any exchanger, on its own source without the audio service.
    engine::AudioSystem::Of(world).AddClip(engine::AudioClip("sell", std::vector<float>(4800, 0.0f)));
    // The sale is announced through the game-wide events, with no exchanger involved, so the
    // installer must be listening there itself.
    GameEvents::Raise(PlayerTrashSold{3, 12.0});
    auto* source = installer.gameObject().GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    ASSERT_NE(source->Clip(), nullptr);
    EXPECT_EQ(source->Clip()->Name(), "sell");
    EXPECT_TRUE(source->IsPlaying());
}
