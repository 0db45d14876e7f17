// Mixer volumes kept in the preferences, the sound player's source pool, mixer routing and the
// dialog caller's click.
#include "audio/AudioController.h"
#include "audio/AudioSourceMixerInstaller.h"
#include "audio/SoundPlayer.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/scene/Container.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "uikit/DialogCaller.h"
#include "uikit/IDialogController.h"
#include "uikit/UiKitInstaller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::AudioController;
using game::SoundPlayer;
using Group = AudioController::MixerGroup;

// Records what the dialog service is asked.
class SpyDialogs final : public game::IDialogController {
public:
    // A dynamic_cast of a null pointer gives null, so a request without arguments is recorded as
    // the bare name, and only shop arguments add the suffix.
    void OpenDialog(game::DialogType type, std::unique_ptr<game::DialogInitArgs> args) override {
        calls.push_back("open " + game::DialogTypeName(type) +
                        (dynamic_cast<game::PremShopDialogInitArgs*>(args.get()) ? " shop-args" : ""));
    }
    void AddCaller(const void*, game::DialogType type, std::function<void()>) override {
        calls.push_back("add " + game::DialogTypeName(type));
    }
    void RemoveCaller(const void*, game::DialogType type) override { calls.push_back("remove " + game::DialogTypeName(type)); }
    bool IsDialogOpened(game::DialogType) const override { return false; }
    bool IsAnyDialogOpened() const override { return false; }
    std::vector<std::string> calls;
};

// Gives each test its own world with two clips and a sound player, and mutes the log from SetUp to
// TearDown. Tests that need an AudioController make it themselves, because its constructor already
// reads and writes the preferences.
class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        auto& audio = engine::AudioSystem::Of(_world);
        // 0.1 s of a quiet tone: long enough to overlap, short enough to end within a few frames.
        audio.AddClip(engine::AudioClip("beep", std::vector<float>(4410, 0.1f)));
        // Ten times as many samples as the beep, so the two clips differ in length as well as in
        // name.
        audio.AddClip(engine::AudioClip("fanfare", std::vector<float>(44100, 0.1f)));
        _player = &_world.CreateObject("Audio").AddComponent<SoundPlayer>();
        // CLICK is listed twice on purpose, with different clips, so a test can tell which record
        // the player picks.
        _player->SetSounds({{SoundPlayer::SoundType::CLICK, "beep"},
                            {SoundPlayer::SoundType::SHORT_FANFARE, "fanfare"},
                            {SoundPlayer::SoundType::CLICK, "fanfare"}});
    }
    void TearDown() override { engine::Log::SetQuiet(false); }
    // Reads a mixer parameter in decibels. The starting value of 1 lies above every level the
    // tests expect (-80 to 0), so a parameter that was never filled in cannot pass for a real one.
    float Db(const char* parameter) {
        float db = 1;
        EXPECT_TRUE(engine::AudioSystem::Of(_world).Mixer().GetFloat(parameter, db));
        return db;
    }

    // The services outlive the world, as the application's do.
    engine::Preferences _prefs;
    SpyDialogs _dialogs;
    engine::World _world;
    // Belongs to its object in the world; the fixture only points at it.
    SoundPlayer* _player = nullptr;
};

// Covers the path from preference to mixer: what the constructor stores and applies, then what
// each setter does to the stored level and to the decibels.
TEST_F(AudioFixture, FirstStartStoresFullVolumeAndStoredLevelsMapToDecibels) {
    // These must be set before the controller is built, since it applies the stored levels on
    // construction. EffectsVolume is left out to show the default being written.
    _prefs.SetFloat("UIVolume", 0.5f);
    _prefs.SetFloat("MusicVolume", 0.0f);
    AudioController controller(engine::AudioSystem::Of(_world).Mixer(), *_player, _dialogs, _prefs);
    EXPECT_FLOAT_EQ(_prefs.GetFloat("EffectsVolume", -1), 1.0f) << "absent volumes are stored as 1";
    EXPECT_FLOAT_EQ(Db("EffectsVolume"), 0.0f);
    // The level maps linearly onto 80 dB: volume * 80 - 80. So 0.5 gives -40, 0 gives -80 and 1
    // gives 0.
    EXPECT_FLOAT_EQ(Db("UIVolume"), -40.0f);
    EXPECT_FLOAT_EQ(Db("MusicVolume"), -80.0f);
    EXPECT_FALSE(controller.IsGroupActive(Group::MusicVolume));
    EXPECT_TRUE(controller.IsGroupActive(Group::UIVolume));

    struct Case {
        Group group;
        float volume;
        float db;
        const char* parameter;
    };
    // Each case sets a level and reads back both sides. For 0.25 the mixer gets 0.25 * 80 - 80 =
    // -60; 3 is clamped to 1 and gives 0, and -1 is clamped to 0 and gives -80. The stored level
    // is the clamped one.
    for (const Case& c :
         {Case{Group::EffectsVolume, 0.25f, -60.0f, "EffectsVolume"}, Case{Group::MusicVolume, 1.0f, 0.0f, "MusicVolume"},
          Case{Group::UIVolume, 3.0f, 0.0f, "UIVolume"},  // out of range: clamped
          Case{Group::UIVolume, -1.0f, -80.0f, "UIVolume"}}) {
        controller.SetGroupVolume(c.group, c.volume);
        EXPECT_FLOAT_EQ(Db(c.parameter), c.db) << c.parameter << " " << c.volume;
        EXPECT_FLOAT_EQ(controller.GetGroupVolume(c.group), std::clamp(c.volume, 0.0f, 1.0f));
    }
    // The last case left this group at 0, so the 1 read back comes from switching it on.
    controller.SetActiveGroup(Group::UIVolume, true);
    EXPECT_FLOAT_EQ(controller.GetGroupVolume(Group::UIVolume), 1.0f);
    // A temporary change leaves the stored level alone.
    controller.SetGroupVolumeWithoutSaving("UIVolume", 0.5f);
    EXPECT_FLOAT_EQ(Db("UIVolume"), -40.0f);
    EXPECT_FLOAT_EQ(controller.GetGroupVolume(Group::UIVolume), 1.0f);
    // Puts the stored level of 1 back into the mixer, undoing the temporary -40 dB.
    controller.ApplyStoredVolumes();
    EXPECT_FLOAT_EQ(Db("UIVolume"), 0.0f);
}

// Follows the source pool: it grows while every source is busy and hands out an idle source before
// adding another.
TEST_F(AudioFixture, SoundsOverlapOnNewSourcesAndAFinishedSourceIsReused) {
    _world.RunFrames(1);
    // No frame runs between the three plays, so the earlier beeps are still sounding and each call
    // needs a source of its own.
    for (int i = 0; i < 3; ++i) _player->PlaySoundByType(SoundPlayer::SoundType::CLICK, 0.1f);
    ASSERT_EQ(_player->Sources().size(), 3u);
    for (auto* s : _player->Sources()) {
        EXPECT_TRUE(s->IsPlaying());
        EXPECT_EQ(s->Clip()->Name(), "beep") << "the first record of a type wins";
        EXPECT_FLOAT_EQ(s->Volume(), 0.1f);
        EXPECT_FLOAT_EQ(s->SpatialBlend(), 0.0f);
        EXPECT_FALSE(s->Loop());
        EXPECT_EQ(s->OutputAudioMixerGroup(), engine::AudioSystem::Of(_world).Mixer().FindGroup("UI"));
    }
    _world.RunFrames(15);  // 0.25 s: every beep has ended
    _player->PlaySoundByType(SoundPlayer::SoundType::SHORT_FANFARE, 1.0f);
    // All three sources are idle by now, so the fanfare takes the first in the list and the pool
    // stays at three.
    ASSERT_EQ(_player->Sources().size(), 3u);
    EXPECT_EQ(_player->Sources()[0]->Clip()->Name(), "fanfare");
    EXPECT_FALSE(_player->Sources()[1]->IsPlaying());

    // A type with no record at all throws, unlike the next case, where the record exists but its
    // clip does not.
    EXPECT_THROW(_player->PlaySoundByType(SoundPlayer::SoundType::COIN_LAST, 1.0f), std::out_of_range);
    // A record whose clip is missing plays nothing and does not fail.
    _player->SetSounds({{SoundPlayer::SoundType::COIN_LAST, "no-such-clip"}});
    EXPECT_NO_THROW(_player->PlaySoundByType(SoundPlayer::SoundType::COIN_LAST, 1.0f));
}

// Routing needs two things, the component's start and a call to Initialize with the controller.
// Here the start comes first, so the call itself has to finish the job.
TEST_F(AudioFixture, MixerInstallerRoutesToEffectsWhenBothStartedAndInitialisedThenLeaves) {
    AudioController controller(engine::AudioSystem::Of(_world).Mixer(), *_player, _dialogs, _prefs);
    auto& o = _world.CreateObject("Crate");
    auto& source = o.AddComponent<engine::AudioSource>();
    auto& installer = o.AddComponent<game::AudioSourceMixerInstaller>();
    int initialized = 0;
    installer.Initialized.Subscribe([&] { ++initialized; });
    _world.RunFrames(2);  // started, but the controller is not known yet
    EXPECT_EQ(source.OutputAudioMixerGroup(), nullptr);
    // The event and the routing are checked straight after this call, with no frame in between:
    // both must happen inside it.
    installer.Initialize(controller);
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(source.OutputAudioMixerGroup(), engine::AudioSystem::Of(_world).Mixer().FindGroup("Effects"));
    // One frame is enough for the installer to remove itself from the object; the routing it set
    // is its only lasting result.
    _world.RunFrames(1);
    EXPECT_EQ(o.GetComponent<game::AudioSourceMixerInstaller>(), nullptr);
}

// Follows a dialog caller from creation through a click to being disabled and enabled again,
// reading the spy's list after each stage.
TEST_F(AudioFixture, DialogCallerAnnouncesWhileEnabledAndOpensWithAClick) {
    AudioController controller(engine::AudioSystem::Of(_world).Mixer(), *_player, _dialogs, _prefs);
    engine::Container container;

    container.BindInstance<game::IDialogController>(_dialogs);
    container.BindInstance<AudioController>(controller);
    game::UiKitInstaller::BindInjectors(container);
    // Builds a button through the container, so the caller gets the dialog service and the audio
    // controller injected. The type is set inside the builder, because the caller announces itself
    // with that type before Instantiate returns.
    auto build = [&](game::DialogType type) -> engine::GameObject& {
        return _world.Instantiate(
            "Button",
            [type](engine::GameObject& o) {
                o.AddComponent<engine::Button>();
                o.AddComponent<game::DialogCaller>().SetType(type);
            },
            nullptr, &container);
    };
    engine::GameObject& upgrade = build(game::DialogType::TRUCK_UPGRADE);
    engine::GameObject& shop = build(game::DialogType::PREM_SHOP);
    EXPECT_EQ(_dialogs.calls, (std::vector<std::string>{"add TRUCK_UPGRADE", "add PREM_SHOP"}));
    _dialogs.calls.clear();

    // One dialog is opened through the button's event and the other by a direct call. Both ways
    // must reach the service, and only the shop brings arguments.
    upgrade.GetComponent<engine::Button>()->onClick.Invoke();
    shop.GetComponent<game::DialogCaller>()->OpenAttachedDialog();
    EXPECT_EQ(_dialogs.calls, (std::vector<std::string>{"open TRUCK_UPGRADE", "open PREM_SHOP shop-args"}));
    // Both openings happen within one frame, so the two clicks overlap and take a source each.
    ASSERT_EQ(_player->Sources().size(), 2u);
    EXPECT_FLOAT_EQ(_player->Sources()[0]->Volume(), game::DialogCaller::ClickVolume);

    _dialogs.calls.clear();
    // Disabling withdraws the caller and enabling announces it again, without opening anything.
    upgrade.SetActive(false);
    upgrade.SetActive(true);
    EXPECT_EQ(_dialogs.calls, (std::vector<std::string>{"remove TRUCK_UPGRADE", "add TRUCK_UPGRADE"}));
}

}  // namespace
