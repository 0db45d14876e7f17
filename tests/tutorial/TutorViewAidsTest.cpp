// The tutorial's on-screen aids headless: the character queue and the dialogs, view reuse,
// clicks on a typing bubble, finishing once, bubble sizing and the blackout cut-out.
#include "support/FakeDialogs.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tutorial/BlackoutController.h"
#include "tutorial/CanvasCharacterView.h"
#include "tutorial/CanvasCharactersController.h"
#include "tutorial/DialogBubbleView.h"
#include "tutorial/TutorPointer.h"
#include "tutorial/UiTutorTarget.h"
#include "uikit/IDialogController.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

using test_support::FakeDialogs;

// Puts the tutorial's characters controller in a 720 by 1280 world without a window and drives it
// through its public calls. A request built by Request goes to the controller, which shows it or
// queues it depending on the fake dialogs and on what is already on screen. Tests then let time
// pass with Frames or invoke the click events directly, and read the outcome from the controller,
// its current view, the blackout and the pointer. The button tagged as UpgradesButton is the
// shared target of the mask, pointer and lookup tests. Build comes before Initialize, and one
// frame runs before a test body begins.
struct Rig {
    engine::World world;
    FakeDialogs dialogs;
    CanvasCharactersController* characters = nullptr;
    engine::RectTransform* targetRect = nullptr;

    Rig() {
        engine::UiSystem::Of(world).SetScreenSize({720, 1280});
        engine::GameObject& root = world.CreateObject("TutorCanvas");
        auto& r = root.AddComponent<engine::RectTransform>();
        r.SetAnchors({0, 0}, {1, 1});
        root.AddComponent<engine::Canvas>();
        engine::GameObject& c = world.CreateObject("Characters", &root.transform());
        auto& cr = c.AddComponent<engine::RectTransform>();
        // Anchors at opposite corners with a zero size delta stretch this rect over its whole
        // parent, so the characters layer covers the full canvas.
        cr.SetAnchors({0, 0}, {1, 1});
        cr.SetSizeDelta({0, 0});
        characters = &c.AddComponent<CanvasCharactersController>();
        characters->Build(nullptr);
        characters->Initialize(&dialogs);
        // A HUD button the hand and the cut-out aim at.
        engine::GameObject& button = world.CreateObject("UpgradeButton", &root.transform());
        targetRect = &button.AddComponent<engine::RectTransform>();
        // Both anchors at (0, 0) make the anchored position an offset from that one corner, which
        // is why the blackout test can expect 600 and 200 back as canvas coordinates.
        targetRect->SetAnchors({0, 0}, {0, 0});
        targetRect->SetSizeDelta({120, 120});
        targetRect->SetAnchoredPosition({600, 200});
        button.AddComponent<UiTutorTarget>(UiTutorTargetType::UpgradesButton);
        Frames(1);
    }
    // Steps the world by n frames of 1/60 s, so 60 frames make one second; durations in the tests
    // are converted this way.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(1.0 / 60.0);
    }
    // Sets only the character, the text, the click and the dialog rule. Timer, blackout, mask,
    // pointer and callback stay at their defaults, and a test that needs them changes the returned
    // copy before handing it over.
    static CharacterRequest Request(CharacterId id, std::string text, bool aboveDialogs = true) {
        CharacterRequest r;
        r.CharacterId = id;
        r.TextKey = std::move(text);
        r.CanShowAbovePopUps = aboveDialogs;
        r.HideByClick = true;
        return r;
    }
};

TEST(CharacterQueue, ARequestThatMayNotShowAboveDialogsWaitsForTheDialogToCloseTheOtherShowsAtOnce) {
    Rig rig;
    rig.dialogs.OpenDialog(DialogType::TRUCK_UPGRADE);
    rig.characters->SetCharacterDisplayRequest(Rig::Request(CharacterId::OldMan, "waits", false));
    EXPECT_FALSE(rig.characters->IsCharacterShown());
    EXPECT_EQ(rig.characters->QueuedRequests(), 1u);
    // No frame runs between closing the dialog and the check, so the controller has to start the
    // waiting request within this call.
    rig.dialogs.Close(DialogType::TRUCK_UPGRADE);
    ASSERT_TRUE(rig.characters->IsCharacterShown());
    EXPECT_EQ(rig.characters->CurrentRequest()->TextKey, "waits");

    // Takes the first character away; otherwise the next request would queue behind it and say
    // nothing about dialogs.
    rig.characters->ForceHideCurrentView();
    rig.dialogs.OpenDialog(DialogType::TASKS);
    rig.characters->SetCharacterDisplayRequest(Rig::Request(CharacterId::Seller, "above"));
    ASSERT_TRUE(rig.characters->IsCharacterShown());
    EXPECT_EQ(rig.characters->CurrentRequest()->TextKey, "above");
}

TEST(CharacterQueue, TheSameCharacterTwiceInARowKeepsOneViewOnScreenAnotherReplacesIt) {
    Rig rig;
    int hidden = 0;
    auto first = Rig::Request(CharacterId::OldMan, "one");
    // Only the first request carries a callback, so the count shows that its end is reported even
    // though the same view stays on screen for the second.
    first.HiddenCallback = [&] { ++hidden; };
    rig.characters->SetCharacterDisplayRequest(first);
    rig.characters->SetCharacterDisplayRequest(Rig::Request(CharacterId::OldMan, "two"));
    // Kept so that the view after the switch can be compared by address, which tells reuse from an
    // equal-looking new view.
    CanvasCharacterView* view = rig.characters->CurrentView();
    ASSERT_NE(view, nullptr);
    rig.characters->ForceHideCurrentView();
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(rig.characters->CurrentView(), view);
    EXPECT_TRUE(view->gameObject().ActiveSelf());  // never hidden in between
    EXPECT_EQ(rig.characters->CurrentRequest()->TextKey, "two");
    EXPECT_EQ(rig.characters->ViewsCreated(), 1);

    // The Prospector waits behind "two". Hiding that request switches the old man's view off and
    // brings the number of created views from 1 to 2.
    rig.characters->SetCharacterDisplayRequest(Rig::Request(CharacterId::Prospector, "three"));
    rig.characters->ForceHideCurrentView();
    EXPECT_FALSE(view->gameObject().ActiveSelf());
    EXPECT_EQ(rig.characters->ViewsCreated(), 2);
    // The queue is empty by now, so hiding the last view leaves no character at all.
    rig.characters->ForceHideCurrentView();
    EXPECT_FALSE(rig.characters->IsCharacterShown());
}

TEST(CharacterView, TheFirstClickCompletesTheTypingTheSecondFinishesAndATimerAfterwardsChangesNothing) {
    Rig rig;
    int hidden = 0;
    auto r = Rig::Request(CharacterId::OldMan, "A rather long line that takes a while to type out.");
    // The timer is armed along with click hiding, to show that whichever ends the request first
    // leaves nothing for the other to do.
    r.NeedDisplayTimer = true;
    r.DisplayTime = 2;
    r.HiddenCallback = [&] { ++hidden; };
    rig.characters->SetCharacterDisplayRequest(r);
    CanvasCharacterView* view = rig.characters->CurrentView();
    ASSERT_TRUE(view->Bubble().IsTextTyping());
    // Typing is still running, so this click only reveals the full text: the request stays and its
    // callback is not called.
    view->CharacterButton().onClick.Invoke();
    EXPECT_FALSE(view->Bubble().IsTextTyping());
    EXPECT_TRUE(rig.characters->IsCharacterShown());
    EXPECT_EQ(hidden, 0);
    view->CharacterButton().onClick.Invoke();
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(rig.characters->IsCharacterShown());
    // 180 frames are 3 s against a DisplayTime of 2, so a timer that outlived the click would
    // raise hidden to 2.
    rig.Frames(180);  // past the display timer
    EXPECT_EQ(hidden, 1);
}

TEST(CharacterView, ATimerFinishesOnceAndTypingEndsOnItsOwn) {
    Rig rig;
    int hidden = 0;
    auto r = Rig::Request(CharacterId::Surfer, "Short.");
    // With click hiding off, the timer is the only thing here that can end the request.
    r.HideByClick = false;
    r.NeedDisplayTimer = true;
    r.DisplayTime = 1;
    r.HiddenCallback = [&] { ++hidden; };
    rig.characters->SetCharacterDisplayRequest(r);
    CanvasCharacterView* view = rig.characters->CurrentView();
    // Ten frames are a sixth of a second, enough for the six characters of "Short." to be typed
    // without a click.
    rig.Frames(10);
    EXPECT_FALSE(view->Bubble().IsTextTyping());
    view->CharacterButton().onClick.Invoke();  // not hidden by a click
    EXPECT_TRUE(rig.characters->IsCharacterShown());
    // That makes 80 frames, about 1.33 s since the request. Even counted from the end of typing,
    // these 70 frames last 1.17 s, longer than the DisplayTime of 1.
    rig.Frames(70);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(rig.characters->IsCharacterShown());
}

TEST(DialogBubble, AWideTextWrapsWithinTheMaximumAShortOneGetsTheMinimumBubble) {
    Rig rig;
    rig.characters->SetCharacterDisplayRequest(Rig::Request(CharacterId::OldMan, "Hi"));
    DialogBubbleView& bubble = rig.characters->CurrentView()->Bubble();
    // The minimum size and the maximum width are set here so that the expected numbers do not
    // depend on the view's own sizes.
    bubble.SetSizes({220, 96}, 480);
    bubble.Show("Hi");
    EXPECT_FALSE(bubble.IsWrapped());
    EXPECT_FLOAT_EQ(bubble.BubbleSize().x, 220);
    EXPECT_FLOAT_EQ(bubble.BubbleSize().y, 96);
    bubble.Show("This hint is far too long to fit on one line of the speech bubble, so it wraps onto more lines.");
    EXPECT_TRUE(bubble.IsWrapped());
    // The width may not pass 480, so the long text has to gain its room in height, above the
    // minimum of 96.
    EXPECT_LE(bubble.BubbleSize().x, 480);
    EXPECT_GT(bubble.BubbleSize().y, 96);
    // The result tells whether there was typing left to cut short: true for the text that has just
    // started, false once it is complete.
    EXPECT_TRUE(bubble.TryCompleteTyping());
    EXPECT_FALSE(bubble.TryCompleteTyping());
}

TEST(Blackout, TheCutOutSitsOnItsTargetFollowsItAndTheHandPointsThere) {
    Rig rig;
    auto r = Rig::Request(CharacterId::OldMan, "Tap here");
    r.NeedShowBlackout = true;
    r.NeedShowBlackoutMask = true;
    r.MaskTargetType = UiTutorTargetType::UpgradesButton;
    r.MaskSize = {150, 150};
    r.MaskType = MaskType::Circle;
    r.NeedToShowPointer = true;
    r.PointerTargetType = UiTutorTargetType::UpgradesButton;
    rig.characters->SetCharacterDisplayRequest(r);
    BlackoutController& blackout = rig.characters->Blackout();
    // 40 frames are about 0.67 s, which covers both the fade and the later appearance of the hand.
    rig.Frames(40);  // faded in (0.2 s), the hand after 0.5 s
    EXPECT_NEAR(blackout.Alpha(), BlackoutController::BlackOutAlpha, 1e-4);
    EXPECT_TRUE(blackout.IsBlocking());
    EXPECT_NEAR(blackout.MaskCanvasPosition().x, 600, 0.5f);
    EXPECT_NEAR(blackout.MaskCanvasPosition().y, 200, 0.5f);
    EXPECT_EQ(blackout.CurrentMaskType(), MaskType::Circle);
    EXPECT_TRUE(rig.characters->Pointer().IsShown());

    rig.targetRect->SetAnchoredPosition({300, 900});
    // The test passes the button's new screen position itself and keeps the mask size. The
    // blackout converts that position to canvas units, so 300 and 900 come back.
    blackout.SetMaskPosition(rig.targetRect->ScreenPosition(), blackout.MaskSize());
    EXPECT_NEAR(blackout.MaskCanvasPosition().x, 300, 0.5f);
    EXPECT_NEAR(blackout.MaskCanvasPosition().y, 900, 0.5f);

    rig.characters->ForceHideCurrentView();
    // After these 20 frames, a third of a second, the fade-out has to be over and the blackout
    // must no longer block input.
    rig.Frames(20);
    EXPECT_NEAR(blackout.Alpha(), 0, 1e-4);
    EXPECT_FALSE(blackout.IsBlocking());
    EXPECT_FLOAT_EQ(blackout.MaskSize().x, 0);
    EXPECT_FALSE(rig.characters->Pointer().IsShown());
}

TEST(Blackout, AClickOnTheBlackoutFirstCompletesTypingThenFinishesWhenAllowed) {
    Rig rig;
    int hidden = 0;
    auto r = Rig::Request(CharacterId::OldMan, "A line that is still typing when the player taps.");
    // Neither a click on the character nor a timer can end this request, so the finish seen below
    // comes from HideByBlackoutClick.
    r.HideByClick = false;
    r.NeedShowBlackout = true;
    r.HideByBlackoutClick = true;
    r.HiddenCallback = [&] { ++hidden; };
    rig.characters->SetCharacterDisplayRequest(r);
    // One frame leaves the line largely untyped, so the first blackout click completes the text
    // and only the second ends the request.
    rig.Frames(1);
    rig.characters->Blackout().BlackoutClick.Invoke();
    EXPECT_EQ(hidden, 0);
    rig.characters->Blackout().BlackoutClick.Invoke();
    EXPECT_EQ(hidden, 1);
}

TEST(UiTutorTargets, OnlyEnabledTargetsAreFoundAndAMissingOneIsAnError) {
    Rig rig;
    EXPECT_NO_THROW(CanvasCharactersController::GetUiTutorTarget(UiTutorTargetType::UpgradesButton));
    // Deactivating the object is enough to take its target out of the lookup; it does not have to
    // be destroyed.
    rig.targetRect->gameObject().SetActive(false);
    EXPECT_THROW(CanvasCharactersController::GetUiTutorTarget(UiTutorTargetType::UpgradesButton), std::out_of_range);
    // The two lookups differ on a missing target: GetUiTutorTarget throws, while FindUiTutorTarget
    // returns null for callers that can do without it. The rig creates no target of this type.
    EXPECT_EQ(CanvasCharactersController::FindUiTutorTarget(UiTutorTargetType::TasksDialogButton), nullptr);
}

}  // namespace
