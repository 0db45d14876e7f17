// The desktop's menus with the authored prefabs, headless: Esc backs out of the top dialog before
// it pauses, the pause stops game time and steering and brings its menu back after a screen it
// opened, keys and the controller move focus and press, focus loss pauses (not the autoplay),
// keys are rebound on the controls screen, and the display settings apply and persist.
#include "audio/VibrationsUtility.h"
#include "ui/DialogsFixture.h"

#include "boot/BootComponents.h"
#include "core/components/ComponentsInstaller.h"
#include "core/utils/Localization.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/PrefabLibrary.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/render/DisplayOptions.h"
#include "engine/scene/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/QuitRequest.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "platform/DesktopUrlOpener.h"
#include "platform/LocalHaptics.h"
#include "ui/CaptionsView.h"
#include "ui/ControlsDialog.h"
#include "ui/DesktopSettings.h"
#include "ui/DisplaySettingsDialog.h"
#include "ui/ExternalLinks.h"
#include "ui/PauseController.h"
#include "ui/PauseMenuDialog.h"
#include "ui/UiInstaller.h"
#include "uikit/DialogConfig.h"
#include "uikit/DialogController.h"
#include "uikit/UiKitInstaller.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace game;
using engine::KeyCode;

namespace {

// Runs the menus with real pause, settings and input objects, and works them mostly as a player
// would, key by key. Press sends a key to the world's input system and lets frames pass; the tests
// then read the top dialog, the focused button, the pause state or the time scale. The services
// the dialogs use are bound before the dialogs start, and the pause controller comes after them
// because it is initialized with the dialog controller. Tests of stored settings build a second
// world on the same preferences, which stands for a new start of the game.
class DesktopMenus : public ui_test::DialogsFixture {
protected:
    void SetUp() override {
        // Collects the load errors of both the scene and the links, so one check covers them; the
        // first error is printed only when the list is not empty.
        std::vector<std::string> problems;
        auto& canvas = BuildDialogScene(problems);
        canvas.AddComponent<engine::Canvas>();
        links = ExternalLinks::Load(Assets(), problems);
        ASSERT_TRUE(problems.empty()) << problems.front();
        // The settings dialog's services, as the application binds them.
        app.BindInstance<IVibrationService>(vibration);
        app.BindInstance<platform::IUrlOpener>(opener);
        app.BindInstance<ExternalLinks>(links);
        StartDialogs();
        settings = std::make_unique<DesktopSettings>(world, &prefs);
        settings->Load();
        app.BindInstance(*settings);
        pause = &world.CreateObject("Desktop").AddComponent<PauseController>();
        pause->Initialize(*dialogs);
        app.BindInstance(*pause);
        // A value other than 1 matters: a resume that simply set the scale to 1 would otherwise go
        // unnoticed.
        world.SetTimeScale(2.0f);  // a --time-scale run: the pause must give back what it found
        Frames();
    }
    void TearDown() override {
        // The scene goes before the application's dialog service, as in the game.
        world.Destroy(pause->gameObject());
        // A frame passes here so that the scene's pause object is dealt with before the base class
        // takes the dialogs down.
        Frames(1);
        DialogsFixture::TearDown();
    }
    engine::InputSystem& Input() { return engine::InputSystem::Of(world); }
    // Holds the key for one frame so that it is seen as down, then gives two more frames after the
    // release for focus and dialogs to settle.
    void Press(KeyCode key) {
        Input().KeyDown(key);
        Frames(1);
        Input().KeyUp(key);
        Frames(2);
    }
    // Gives an empty name when nothing has focus, so a test fails on a readable comparison rather
    // than on a null pointer.
    std::string Focused() {
        auto* s = engine::FocusNavigator::Of(world).Focused();
        return s ? s->gameObject().Name() : "";
    }
    // NONE stands for no open dialog, which lets tests compare the result directly.
    DialogType Top() {
        Dialog* d = PauseController::TopDialog(world);
        return d ? d->Type() : DialogType::NONE;
    }

    platform::LocalHaptics haptics;
    // Members are initialized in the order they are declared, so haptics has to stay above this
    // line.
    VibrationsUtility vibration{prefs, haptics};
    platform::DesktopUrlOpener opener{[](const std::string&, const std::vector<std::string>&) { return true; }};  // opens nothing
    ExternalLinks links;
    std::unique_ptr<DesktopSettings> settings;
    PauseController* pause = nullptr;
};

}  // namespace

TEST_F(DesktopMenus, EscBacksOutOfTheTopDialogThenPausesAndThePauseHoldsTimeAndSteering) {
    ASSERT_TRUE(Open<Dialog>(DialogType::SETTINGS));
    Press(KeyCode::Escape);
    EXPECT_EQ(Top(), DialogType::NONE);
    EXPECT_FALSE(pause->IsPaused());

    Press(KeyCode::Escape);
    ASSERT_TRUE(pause->IsPaused());
    EXPECT_EQ(Top(), DialogType::PAUSE_MENU);
    EXPECT_EQ(world.GetTime().timeScale, 0.0f);
    // With the scale at 0 each frame adds nothing to game time, so the check ten frames later can
    // ask for exact equality.
    const double gameTime = world.GetTime().time;
    // The key is held during the pause: steering must read zero although W is down. It is released
    // afterwards so that it does not count as held after the resume.
    Input().KeyDown(KeyCode::W);
    Frames(10);
    EXPECT_EQ(world.GetTime().time, gameTime);
    EXPECT_EQ(Input().Direction(), engine::Vec2(0, 0));
    Input().KeyUp(KeyCode::W);

    // Settings from the menu: the menu gives way, and is back once they close.
    engine::FocusNavigator::Of(world).Clear();
    Press(KeyCode::DownArrow);  // nothing focused: the first button
    // The first press only gives focus to the top button; this one moves it down to the second.
    Press(KeyCode::DownArrow);
    EXPECT_EQ(Focused(), "SettingsButton");
    Press(KeyCode::Return);
    EXPECT_EQ(Top(), DialogType::SETTINGS);
    // Escape closes only the settings. The pause never ended while they were open, so the menu
    // comes back instead of the game.
    Press(KeyCode::Escape);
    EXPECT_EQ(Top(), DialogType::PAUSE_MENU);
    EXPECT_TRUE(pause->IsPaused());

    Press(KeyCode::Escape);  // the menu itself: resume
    EXPECT_FALSE(pause->IsPaused());
    EXPECT_EQ(Top(), DialogType::NONE);
    EXPECT_EQ(world.GetTime().timeScale, 2.0f);
    // The same key that was ignored during the pause steers again, and up is the positive y
    // direction.
    Input().KeyDown(KeyCode::W);
    EXPECT_EQ(Input().Direction(), engine::Vec2(0, 1));
}

TEST_F(DesktopMenus, TheControllerPausesMovesFocusAndQuits) {
    Press(KeyCode::PadStart);
    ASSERT_EQ(Top(), DialogType::PAUSE_MENU);
    EXPECT_EQ(Focused(), "ResumeButton");  // A at once goes back to the game
    // Three steps down from ResumeButton reach the fourth button, QuitButton.
    for (int i = 0; i < 3; ++i) Press(KeyCode::PadDown);
    EXPECT_EQ(Focused(), "QuitButton");
    EXPECT_FALSE(engine::QuitRequested(world));
    Press(KeyCode::PadA);
    // Quitting only leaves a request on the world for others to act on, so the world keeps running
    // and the test can go on pressing keys.
    EXPECT_TRUE(engine::QuitRequested(world));

    Press(KeyCode::PadStart);  // Start again resumes
    EXPECT_FALSE(pause->IsPaused());
}

TEST_F(DesktopMenus, TheMenuOpenedFromOutsidePausesLikeEsc) {
    // The menu is opened directly, without the pause controller being asked, so the pause has to
    // follow from the menu being there.
    ASSERT_TRUE(Open<PauseMenuDialog>(DialogType::PAUSE_MENU));  // as --open-dialog does
    EXPECT_TRUE(pause->IsPaused());
    EXPECT_EQ(world.GetTime().timeScale, 0.0f);
    // Invoking the button's event leaves keys and focus out of it: the button alone must end the
    // pause.
    world.FindObjectOfType<PauseMenuDialog>()->GetParts().resumeButton->onClick.Invoke();
    Frames();
    EXPECT_FALSE(pause->IsPaused());
    EXPECT_EQ(Top(), DialogType::NONE);
}

TEST_F(DesktopMenus, LosingFocusPausesAPlayerButNotTheAutoplay) {
    Input().SetFocused(false);
    // Focus is back before any frame runs, so the pause has to come from the loss itself and must
    // outlast the return.
    Input().SetFocused(true);
    Frames();
    EXPECT_TRUE(pause->IsPaused());
    Press(KeyCode::Escape);
    ASSERT_FALSE(pause->IsPaused());

    // This option is what sets the autoplay apart: the same loss and return of focus then leave
    // the game running.
    engine::DisplayOptions::Of(world).pauseOnFocusLoss = false;
    Input().SetFocused(false);
    Input().SetFocused(true);
    Frames();
    EXPECT_FALSE(pause->IsPaused());
}

TEST_F(DesktopMenus, KeysAreReboundOnTheControlsScreenAndStored) {
    auto* controls = Open<ControlsDialog>(DialogType::CONTROLS);
    ASSERT_TRUE(controls);
    ASSERT_EQ(controls->GetParts().keyButtons.size(), 16u);
    EXPECT_EQ(Focused(), "Key1");  // up, first slot

    // Enter chooses the button; its own press binds nothing; the next key does.
    Press(KeyCode::Return);
    // Still listening after the Return key was pressed, released and followed by more frames, so
    // the key that chose the button was not taken as the new binding.
    EXPECT_TRUE(controls->IsListening());
    Press(KeyCode::I);
    EXPECT_FALSE(controls->IsListening());
    // Only the first slot changes from W to I. The second keeps UpArrow, hence the stored text
    // "SteerUp=I,UpArrow", which is written while the screen is still open.
    EXPECT_EQ(settings->Bindings().Keys(engine::InputAction::SteerUp)[0], KeyCode::I);
    EXPECT_NE(prefs.GetString(DesktopSettings::KeyBindingsKey).find("SteerUp=I,UpArrow"), std::string::npos);
    // The input system uses the new binding at once, and the replaced W no longer steers.
    EXPECT_TRUE(Input().Bindings().Triggers(engine::InputAction::SteerUp, KeyCode::I));
    EXPECT_FALSE(Input().Bindings().Triggers(engine::InputAction::SteerUp, KeyCode::W));

    // Esc while listening cancels the choice and leaves the screen open.
    Press(KeyCode::Return);
    EXPECT_TRUE(controls->IsListening());
    Press(KeyCode::Escape);
    EXPECT_FALSE(controls->IsListening());
    EXPECT_EQ(Top(), DialogType::CONTROLS);
    EXPECT_EQ(settings->Bindings().Keys(engine::InputAction::SteerUp)[0], KeyCode::I);

    // A fresh start reads the stored keys.
    engine::World other;
    // Shares the preferences but has its own world, so equal bindings can only have come through
    // the stored text.
    DesktopSettings again(other, &prefs);
    again.Load();
    EXPECT_EQ(engine::InputSystem::Of(other).Bindings(), settings->Bindings());
}

TEST_F(DesktopMenus, DisplaySettingsStepApplyAndPersist) {
    auto* display = Open<DisplaySettingsDialog>(DialogType::DISPLAY_SETTINGS);
    ASSERT_TRUE(display);
    const auto& p = display->GetParts();
    // The buttons come from the prefab; checking them all first stops the test before a null one
    // is used.
    ASSERT_TRUE(p.textSizeButton && p.reducedMotionButton && p.frameCapButton && p.fullscreenButton && p.captionsButton);
    auto& ui = engine::UiSystem::Of(world);
    // The text size goes round in a circle: from 1.0 to 1.25, then 1.5, then back to 1.0.
    const float sizes[] = {1.25f, 1.5f, 1.0f};
    for (float s : sizes) {
        p.textSizeButton->onClick.Invoke();
        EXPECT_FLOAT_EQ(ui.TextScale(), s);
    }
    // A fourth click leaves the size at 1.25, away from the starting value, so a Load that did
    // nothing would be noticed below.
    p.textSizeButton->onClick.Invoke();
    p.reducedMotionButton->onClick.Invoke();
    p.frameCapButton->onClick.Invoke();
    p.fullscreenButton->onClick.Invoke();
    EXPECT_TRUE(engine::ReducedMotion(world));
    EXPECT_EQ(engine::DisplayOptions::Of(world).frameCap, 30);
    EXPECT_TRUE(engine::DisplayOptions::Of(world).fullscreen);

    engine::World other;
    DesktopSettings again(other, &prefs);
    again.Load();
    // The setting is kept as a percentage, 125, while the UI system works with the factor 1.25.
    EXPECT_EQ(again.TextSize(), 125);
    EXPECT_TRUE(engine::ReducedMotion(other));
    EXPECT_EQ(engine::DisplayOptions::Of(other).frameCap, 30);
    EXPECT_FLOAT_EQ(engine::UiSystem::Of(other).TextScale(), 1.25f);
    EXPECT_EQ(prefs.GetInt(engine::DisplayOptions::FullscreenKey), 1);
}

TEST_F(DesktopMenus, CaptionsShowForAWhileAndNotWhenSwitchedOff) {
    auto& box = world.CreateObject("Captions");
    box.AddComponent<engine::RectTransform>();
    auto& group = box.AddComponent<engine::CanvasGroup>();
    auto& label = world.CreateObject("Label", &box.transform()).AddComponent<engine::Text>();
    auto& captions = box.AddComponent<CaptionsView>();
    captions.SetParts(&label, &group);
    // The view is made by hand, so it is passed through the container here to receive its
    // services.
    app.Inject(captions);
    Frames();
    EXPECT_EQ(group.Alpha(), 0.0f);

    captions.Show("CAPTION_STORAGE_FULL");
    EXPECT_EQ(label.GetText(), localization.Translate("CAPTION_STORAGE_FULL"));
    EXPECT_EQ(group.Alpha(), 1.0f);
    Press(KeyCode::Escape);  // paused: captions run on real time and still go
    // Runs a tenth of a second, six frames, past the display time at 60 frames per second. The
    // world is still paused, so a caption counting game time would remain on screen.
    world.RunFrames(static_cast<int>((CaptionsView::ShowSeconds + 0.1f) * 60));
    EXPECT_FALSE(captions.IsShowing());
    EXPECT_EQ(group.Alpha(), 0.0f);

    // The argument is a text key as well and is translated before it goes into the caption, so the
    // label must contain the translated name.
    captions.Show("CAPTION_BOOST_ENDED", {"BOOST_SHIELD"});
    EXPECT_NE(label.GetText().find(localization.Translate("BOOST_SHIELD")), std::string::npos);
    // Gives the boost caption time to end, so that the last check speaks for the call made with
    // captions switched off.
    world.RunFrames(200);
    settings->SetCaptions(false);
    captions.Show("CAPTION_HIT");
    EXPECT_FALSE(captions.IsShowing());
}
