// The authored dialogs opened through the dialog system with the real prefabs: settings, rate-us,
// level-up, new-truck, get-boost, the bonus reward, the premium shop and its tab bar.
#include "monetization/MonetizationTestSupport.h"
#include "support/FakeDataProvider.h"
#include "ui/DialogsFixture.h"
#include "ui/FakeDialogPurchases.h"

#include "analytics/MetricsHub.h"
#include "audio/AudioController.h"
#include "audio/SoundPlayer.h"
#include "audio/VibrationsUtility.h"
#include "bonuses/BonusesInstaller.h"
#include "bonuses/CharacterSpeechView.h"
#include "boot/AnalyticsListeners.h"
#include "boot/BootComponents.h"
#include "core/components/ComponentsInstaller.h"
#include "core/utils/Localization.h"
#include "core/utils/TextUtils.h"
#include "economy/ExperienceData.h"
#include "economy/ExperienceService.h"
#include "economy/PlayerResourceService.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/PrefabLibrary.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "monetization/DialogPurchases.h"
#include "monetization/GetBoostDialogArgs.h"
#include "monetization/InterstitialPlayer.h"
#include "monetization/PurchaseHandler.h"
#include "platform/DesktopUrlOpener.h"
#include "platform/LocalHaptics.h"
#include "support/ExpectedErrors.h"
#include "ui/CollectingBonusDialog.h"
#include "ui/ExternalLinks.h"
#include "ui/GetBoostDialog.h"
#include "ui/LevelUpDialog.h"
#include "ui/NavigationBar.h"
#include "ui/NewTruckDialog.h"
#include "ui/PremShopDialog.h"
#include "ui/PurchaseViews.h"
#include "ui/RateUsShower.h"
#include "ui/ResetProgressDialog.h"
#include "ui/SettingsDialog.h"
#include "ui/UiInstaller.h"
#include "uikit/AnimationSource.h"
#include "uikit/DialogCaller.h"
#include "uikit/DialogConfig.h"
#include "uikit/DialogController.h"
#include "uikit/UiKitInstaller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

using namespace game;
using ui_test::FakeDialogPurchases;
namespace fs = std::filesystem;

namespace {

fs::path DialogAssets() { return fs::path(JH_SOURCE_DIR) / "assets"; }

// SetUp() takes the base scene, binds this suite's services, starts the dialog service and then
// listens to what it reports. The default initializers run in declaration order and take
// references to members above them (save before resources, expData before experience, haptics
// before vibration), so moving a member up can hand out a reference to something not yet built.
// Each test gets a new instance, so nothing recorded here carries over.
class Dialogs : public ui_test::DialogsFixture {
protected:
    // The order matters: BuildDialogScene() fills the container and the localization first, the
    // suite's services are bound next, and StartDialogs() then builds the dialog service over that
    // container. The audio controller comes last of the services because it takes *dialogs, which
    // is null until StartDialogs() has run.
    void SetUp() override {
        std::vector<std::string> problems;
        BuildDialogScene(problems);
        links = ExternalLinks::Load(Assets(), problems);
        // The list gathers what both the localization and the links reported. front() is evaluated
        // just when the assertion fails, so an empty list is not read. A failure here also makes
        // the test framework skip the test body, while TearDown() still runs.
        ASSERT_TRUE(problems.empty()) << problems.front();
        world.SetSystem<engine::QualitySettings>(&quality);
        sounds = &world.CreateObject("Audio").AddComponent<SoundPlayer>();
        // The clips are registered under the same three names that SetSounds() maps below, so a
        // name changed in one list has to change in the other.
        for (const char* clip : {"click", "open", "fanfare"}) engine::AudioSystem::Of(world).AddClip(engine::AudioClip(clip, {}));
        sounds->SetSounds({{SoundPlayer::SoundType::CLICK, "click"},
                           {SoundPlayer::SoundType::OPEN_DIALOG, "open"},
                           {SoundPlayer::SoundType::SHORT_FANFARE, "fanfare"}});

        // A virtual call works here because SetUp() runs after the whole object is built. The same
        // call from a constructor would reach the base version, and a derived fixture's purchases
        // would not exist yet.
        app.BindInstance<IDialogPurchases>(BoundPurchases());
        app.BindInstance<IPlayerResourceService>(resources);
        app.BindInstance<IExperienceService>(experience);
        app.BindInstance<IVibrationService>(vibration);
        app.BindInstance<platform::IUrlOpener>(opener);
        app.BindInstance<ExternalLinks>(links);
        StartDialogs();
        audio = std::make_unique<AudioController>(engine::AudioSystem::Of(world).Mixer(), *sounds, *dialogs, prefs);
        app.BindInstance<AudioController>(*audio);
        // Both lists keep the order and the repeats, so a test can count how often a dialog opened
        // or compare the whole sequence of closings.
        dialogs->DialogOpened.Subscribe([this](DialogType t) { opened.push_back(t); });
        dialogs->DialogClosed.Subscribe([this](DialogType t) { closed.push_back(t); });
        // An event is stored as its name, followed by a space and the purchase id when it carries
        // one: a click on a gold pack becomes "SHOP_CLICKED GOLD_1", while the settings event
        // stays "UI_SETTING_SHOW". count() is asked first because at() throws on a missing key.
        metrics = MetricsHub::Instance().Sent.Connect([this](MetricsEvent e, const MetricsProperties& p) {
            events.push_back(std::string(ToString(e)) + (p.count("purchase_id") ? " " + p.at("purchase_id") : ""));
        });
    }
    // What the dialogs buy through: the hand-set fake unless a fixture brings the real purchases.
    virtual IDialogPurchases& BoundPurchases() { return purchases; }
    // Returns the first object that has both the name and a T. An object with the right name but
    // without that component is passed over, so a text and an image may share a name. The result
    // is null when nothing matches, and the tests use it directly, so a renamed prefab node shows
    // up as a crash and not as a failed check.
    template <typename T = engine::Component>
    T* Find(const std::string& name) {
        for (auto* o : world.FindObjectsOfType<engine::RectTransform>())
            if (o->gameObject().Name() == name)
                if (auto* c = o->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    // Compares the whole recorded string: "SHOP_CLICKED" alone does not match "SHOP_CLICKED
    // GOLD_1", so a purchase event has to be asked for together with its id.
    bool Has(const std::string& event) const { return std::find(events.begin(), events.end(), event) != events.end(); }

    engine::QualitySettings quality;
    ExternalLinks links;
    FakeDialogPurchases purchases;
    // One save stands behind both the resources and the experience, and tests read and write it
    // too, so a value set here before a service starts looks like one left by an earlier session.
    test_support::FakeDataProvider save;
    PlayerResourceService resources{save};
    ExperienceData expData = ExperienceData::Load(DialogAssets() / ExperienceData::FileName);
    ExperienceService experience{save, expData};
    platform::LocalHaptics haptics;
    VibrationsUtility vibration{prefs, haptics};
    std::vector<std::string> urls;
    // Stands in for launching a browser or mail program: the first argument, the address, is
    // recorded and true is returned as if the launch had worked. The program name is ignored,
    // which keeps the checks the same on each desktop platform.
    platform::DesktopUrlOpener opener{[this](const std::string&, const std::vector<std::string>& a) {
        urls.push_back(a.at(0));
        return true;
    }};
    SoundPlayer* sounds = nullptr;
    std::unique_ptr<AudioController> audio;
    std::vector<DialogType> opened, closed;
    std::vector<std::string> events;
    AnalyticsListeners analytics{MetricsHub::Instance()};  // the dialogs' events reach the hub as in the game
    // Declared last among these members, so it is destroyed before the events list that its
    // callback writes to.
    engine::ScopedConnection metrics;                      // the hub outlives every test
};

}  // namespace

TEST_F(Dialogs, TheTableHasEveryDialogAndEachPrefabOpensAndCloses) {
    // Walks the numeric range and not a list of names, so a new dialog type inside it is checked
    // without touching the test. DialogTypeName() gives back the number as text for a value
    // without a name, which is how gaps are told apart; a type numbered above 21 needs the bound
    // raised.
    for (int v = 1; v <= 21; ++v) {
        const std::string name = DialogTypeName(static_cast<DialogType>(v));
        if (name == std::to_string(v)) continue;  // unused number
        EXPECT_TRUE(dialogs->Info(static_cast<DialogType>(v))) << name << " is not in the dialog table";
    }
    for (auto type : {DialogType::SETTINGS, DialogType::RATE_ME, DialogType::LEVEL_UP, DialogType::NEW_TRUCK,
                      DialogType::COLLECTING_BONUS_REWARD_DIALOG}) {
        // Opened with no arguments. Each dialog is closed and seen to be gone before the next one
        // opens, so a failure belongs to the type named in its message.
        dialogs->OpenDialog(type);
        Frames();
        ASSERT_TRUE(dialogs->IsDialogOpened(type)) << DialogTypeName(type);
        dialogs->Info(type)->OpenInstance()->Close();
        Frames();
        EXPECT_FALSE(dialogs->IsAnyDialogOpened()) << DialogTypeName(type);
    }
}

TEST_F(Dialogs, ADialogWhoseSceneLacksAServiceItNeedsReportsThatServiceByName) {
    jh::test::ExpectLoggedErrors();
    // This fixture binds no player and no desktop settings.
    const std::pair<DialogType, const char*> cases[] = {{DialogType::TRUCK_UPGRADE, "game::PlayerInstanceController"},
                                                        {DialogType::DISPLAY_SETTINGS, "game::DesktopSettings"}};
    for (const auto& [type, service] : cases) {
        // The count is taken anew for each case, so the error logged by the first dialog cannot
        // satisfy the check for the second. The last error must also name the service, for example
        // "No binding for game::DesktopSettings", so an unrelated error does not pass.
        const int before = engine::Log::ErrorCount();
        dialogs->OpenDialog(type);
        Frames();
        EXPECT_GT(engine::Log::ErrorCount(), before) << DialogTypeName(type);
        EXPECT_NE(engine::Log::LastError().find(std::string("No binding for ") + service), std::string::npos)
            << DialogTypeName(type) << ": " << engine::Log::LastError();
        // The dialog may have been created even though a service was missing. Closing it, when
        // there is one, keeps it from affecting the next case.
        if (Dialog* open = dialogs->Info(type)->OpenInstance()) open->Close();
        Frames();
    }
}

TEST_F(Dialogs, SettingsOpenFromTheirButtonChangeTheMixerVibrationQualityAndLanguageAndKeepThem) {
    auto& button = world.CreateObject("SettingsButton").AddComponent<DialogCaller>();
    button.SetType(DialogType::SETTINGS);
    // A component made by hand is not injected by a prefab load, so the test does it. This comes
    // before the button is used, since opening goes through the dialog service it receives from
    // the container.
    app.Inject(button);
    Frames();
    button.OpenAttachedDialog();
    Frames();
    auto* settings = world.FindObjectOfType<SettingsDialog>();
    ASSERT_TRUE(settings);
    EXPECT_TRUE(Has("UI_SETTING_SHOW"));
    const auto& parts = settings->GetParts();
    ASSERT_TRUE(parts.soundToggle && parts.vibrationToggle && parts.graphicToggle && parts.volumeSliders[2]);
    EXPECT_TRUE(parts.soundToggle->IsOn());
    EXPECT_EQ(parts.soundStatusText->GetText(), "ON");

    // One toggle drives two mixer groups, effects and interface sounds, and leaves the music group
    // alone, so all three are checked.
    parts.soundToggle->SetIsOn(false);
    EXPECT_FALSE(audio->IsGroupActive(AudioController::MixerGroup::EffectsVolume));
    EXPECT_FALSE(audio->IsGroupActive(AudioController::MixerGroup::UIVolume));
    EXPECT_TRUE(audio->IsGroupActive(AudioController::MixerGroup::MusicVolume));
    EXPECT_EQ(parts.soundStatusText->GetText(), "OFF");
    float db = 0;
    ASSERT_TRUE(engine::AudioSystem::Of(world).Mixer().GetFloat("EffectsVolume", db));
    // The mixer value is in decibels, where -79 is roughly a ten-thousandth of full amplitude.
    // Comparing with "at most" accepts a floor a little below that without fixing its exact value.
    EXPECT_LE(db, -79.0f);
    parts.volumeSliders[2]->SetValue(0.25f);
    EXPECT_FLOAT_EQ(prefs.GetFloat("MusicVolume"), 0.25f);

    parts.vibrationToggle->SetIsOn(false);
    EXPECT_FALSE(vibration.IsVibrationsActive());
    parts.graphicToggle->SetIsOn(false);
    EXPECT_EQ(quality.level, 0);
    // The fallback passed to GetInt() is 1, the opposite of what is expected, so a key that was
    // never written fails the check instead of passing by default.
    EXPECT_EQ(prefs.GetInt(SettingsDialog::QualityLevelKey, 1), 0);

    // Next from the last language wraps to the first; the labels follow.
    settings->StepLanguage(+1);
    EXPECT_EQ(localization.CurrentLanguage(), "de");
    EXPECT_EQ(parts.languageText->GetText(), "Deutsch");
    EXPECT_EQ(parts.vibroStatusText->GetText(), "AUS");
    settings->StepLanguage(+1);
    EXPECT_EQ(localization.CurrentLanguage(), "en");
    // Stepping back from the first language wraps to the last one. The stored key is read this
    // time and not the current language, which shows that the step was also saved.
    settings->StepLanguage(-1);
    EXPECT_EQ(prefs.GetString(Localization::LanguageKey), "de");

    parts.eMailButton->onClick.Invoke();
    parts.socialButtons[0]->onClick.Invoke();
    ASSERT_EQ(urls.size(), 2u);
    // rfind() with position 0 can match just at the start, so this is a "starts with" test. The
    // text after "body=" is left open, while the subject must arrive with its space encoded as
    // %20.
    EXPECT_EQ(urls[0].rfind("mailto:" + links.SupportEmail + "?subject=Junk%20Hauler&body=", 0), 0u);
    EXPECT_EQ(urls[1], links.CommunityPages[0]);

    parts.closeButton->onClick.Invoke();
    Frames();
    EXPECT_EQ(closed, std::vector<DialogType>{DialogType::SETTINGS});
    // A new session over the same preferences starts with what was chosen.
    AudioController again(engine::AudioSystem::Of(world).Mixer(), *sounds, *dialogs, prefs);
    // This controller has not seen the toggle; it gets the choice through the preferences it was
    // constructed with.
    EXPECT_FALSE(again.IsGroupActive(AudioController::MixerGroup::EffectsVolume));
    world.DestroyImmediate(button.gameObject());  // it withdraws from the dialog system, which goes first
}

TEST_F(Dialogs, TheRateDialogOpensOnceWhenTheFourthModelIsApplied) {
    engine::Event<> skinApplied;
    int model = 2;
    auto& shower = world.CreateObject("RateUs").AddComponent<RateUsShower>();
    // The shower gets a function for the model and not a number, so assigning to the local
    // variable is enough to change what it sees at the next skinApplied.
    shower.Initialize(
        skinApplied, [&] { return model; }, save, *dialogs);
    skinApplied.Invoke();
    Frames();
    EXPECT_FALSE(dialogs->IsDialogOpened(DialogType::RATE_ME));
    EXPECT_EQ(save.GetLong(RateUsShower::RateAppKey), 0);
    model = RateUsShower::SKIN_NUMBER;
    skinApplied.Invoke();
    Frames();
    EXPECT_TRUE(dialogs->IsDialogOpened(DialogType::RATE_ME));
    EXPECT_EQ(save.GetLong(RateUsShower::RateAppKey), 1);
    dialogs->Info(DialogType::RATE_ME)->OpenInstance()->Close();
    // The same model is applied again after the dialog was closed. The number of openings is
    // checked and not whether one is open now, because that also catches a dialog that opened and
    // closed in between.
    skinApplied.Invoke();
    Frames();
    EXPECT_EQ(std::count(opened.begin(), opened.end(), DialogType::RATE_ME), 1);
}

TEST_F(Dialogs, WithFewerModelsTheRateDialogOpensOnceOnTheLastOne) {
    engine::Event<> skinApplied;
    int model = 0;
    const int last = 2;  // three authored models
    auto& shower = world.CreateObject("RateUs").AddComponent<RateUsShower>();
    // The extra predicate tells the shower which model is the last. With three models numbered 0
    // to 2, the dialog stays shut for 0 and 1 and opens at 2.
    shower.Initialize(
        skinApplied, [&] { return model; }, save, *dialogs, [&] { return model == last; });
    for (model = 0; model <= last; ++model) {
        skinApplied.Invoke();
        Frames();
        EXPECT_EQ(dialogs->IsDialogOpened(DialogType::RATE_ME), model == last) << model;
    }
    dialogs->Info(DialogType::RATE_ME)->OpenInstance()->Close();
    // The loop counter is the very variable the shower reads, and it stands at 3 after the loop.
    // It has to go back to 2, or the repeat would be tried on a model that does not exist and
    // prove nothing.
    model = last;
    skinApplied.Invoke();  // a skin change on the last model later
    Frames();
    EXPECT_EQ(std::count(opened.begin(), opened.end(), DialogType::RATE_ME), 1);
}

TEST_F(Dialogs, LevelUpShowsTheCurrentLevelAndClosesItselfAfterAboutThreeAndAHalfSeconds) {
    // Three times the entry at index 1 is enough to leave level 1. The later check for a level
    // above 1 therefore shows that the dialog read the service and did not just display a starting
    // value.
    experience.AppendExperience(ExperienceAppendedData(expData.NecessaryExpForLevel().at(1) * 3, ExpSupplierType::Debug), false);
    auto* dialog = Open<LevelUpDialog>(DialogType::LEVEL_UP);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->ShownLevel(), experience.CurrentLevel());
    EXPECT_GT(dialog->ShownLevel(), 1);
    // Open() has already run 3 frames, so the dialog is seen open after 183 frames, about 3.05
    // seconds at sixty a second, and gone after 223, about 3.7 seconds. A change to the closing
    // delay has to stay between these two or move both numbers.
    world.RunFrames(60 * 3);
    EXPECT_TRUE(dialogs->IsDialogOpened(DialogType::LEVEL_UP));
    world.RunFrames(40);
    EXPECT_FALSE(dialogs->IsDialogOpened(DialogType::LEVEL_UP));
}

TEST(NewTruckPictures, ANumberOutsideTheListTakesTheNearestPicture) {
    const std::vector<std::string> sprites{"a", "b", "c"};
    // The number is clamped to the list: -1 becomes index 0 and gives "a", 2 is the last valid
    // index and gives "c", and 7 falls back to it. An empty list has no nearest picture, so the
    // result is an empty string.
    for (auto [number, expected] : {std::pair{-1, "a"}, {0, "a"}, {2, "c"}, {7, "c"}})
        EXPECT_EQ(NewTruckDialog::SpriteFor(sprites, number), expected) << number;
    EXPECT_EQ(NewTruckDialog::SpriteFor({}, 0), "");
}

TEST_F(Dialogs, TakeTwiceAlwaysPaysAndSaysWhyWhenTheVideoCannotDoubleIt) {
    const auto single = PurchaseId::LOCATION_BONUS_REWARD_DEFAULT, twice = PurchaseId::LOCATION_BONUS_REWARD_X2;
    // The tried list is the exact order of buying attempts, and an empty message marks the case
    // where the dialog closes without explaining anything.
    struct Case {
        const char* name;
        bool video, fails;
        std::vector<PurchaseId> tried;
        const char* message;
    };
    // Without a video the doubled pack is not attempted at all and the single one is bought
    // straight away. When the video fails, the doubled pack is tried first and the single one
    // follows as the fallback, so two attempts are recorded there.
    for (const Case& c : {Case{"video ok", true, false, {twice}, ""},
                          Case{"no video", false, false, {single}, "No video right now: here is your reward."},
                          Case{"video failed", true, true, {twice, single}, "The video did not finish: here is your reward."}}) {
        // The three cases share one fake, so its items and attempts are emptied first; otherwise
        // the attempts of one case would be counted in the next.
        purchases.items.clear();
        purchases.tried.clear();
        purchases.video = c.video;
        purchases.failing = c.fails ? std::set<PurchaseId>{twice} : std::set<PurchaseId>{};
        purchases[single].amount = 250;
        purchases[twice];
        auto* dialog = Open<CollectingBonusDialog>(DialogType::COLLECTING_BONUS_REWARD_DIALOG);
        ASSERT_TRUE(dialog) << c.name;
        EXPECT_EQ(Find<engine::Text>("Amount")->GetText(), "x250") << c.name;
        dialog->TakeX2();
        // One frame, not the usual three: long enough for a successful take to close the dialog,
        // and early enough to read the message in the other two cases.
        Frames(1);
        // Tests the first character, so an empty text skips the block. With a message the dialog
        // must still be open at this moment, so that the player can read it, and must close on its
        // own within the next 180 frames.
        if (*c.message) {
            EXPECT_EQ(Find<engine::Text>("Message")->GetText(), c.message) << c.name;
            EXPECT_TRUE(dialogs->IsDialogOpened(DialogType::COLLECTING_BONUS_REWARD_DIALOG)) << c.name;
            world.RunFrames(60 * 3);
        }
        EXPECT_FALSE(dialogs->IsDialogOpened(DialogType::COLLECTING_BONUS_REWARD_DIALOG)) << c.name;
        EXPECT_EQ(purchases.tried, c.tried) << c.name;
        // Attempts and purchases are counted apart. In the failed-video case two packs were tried,
        // yet the counts are 0 and 1, so the player is paid once and not twice.
        EXPECT_EQ(purchases.PurchaseCount(single) + purchases.PurchaseCount(twice), 1) << c.name << ": exactly one reward";
    }
}

TEST_F(Dialogs, TheShopListsItsSectionsShowsEachPriceKindAndBuysThroughThePurchases) {
    // Indexing alone puts an item with default values into the fake, so each known purchase can
    // have a card. The lines that follow then change just the fields their case needs.
    for (const auto& [id, name] : PurchaseIdNames) purchases[id];
    purchases[PurchaseId::GOLD_1].priceType = GameResourcesType::REAL_MONEY;
    purchases[PurchaseId::ADS_KEY_1].priceType = GameResourcesType::AD;
    purchases[PurchaseId::MONEY_1].price = 20;  // gold
    purchases[PurchaseId::MONEY_2].priceKnown = false;
    purchases[PurchaseId::MONEY_3].status = AvailabilityStatus::WAITING_FOR_TIME_LIMIT;
    purchases[PurchaseId::MONEY_3].timeLeft = 2;
    purchases[PurchaseId::BONUS_TRASH_SELL].count = 3;
    purchases[PurchaseId::BONUS_TRASH_SELL].limit = 3;
    auto* shop = Open<PremShopDialog>(DialogType::PREM_SHOP, std::make_unique<PremShopDialogInitArgs>());
    ASSERT_TRUE(shop);
    EXPECT_TRUE(Has("UI_PREMSHOP_SHOW"));
    EXPECT_EQ(shop->PurchaseViews().size(), 24u);
    // Returns a reference, so there is no null to hand back. Throwing makes a missing card fail
    // the test with its id in the message instead of crashing at the first use.
    auto card = [&](PurchaseId id) -> PurchaseView& {
        for (auto* v : shop->PurchaseViews())
            if (v->Id() == id) return *v;
        throw std::runtime_error("no card " + std::string(ToString(id)));
    };
    auto alpha = [&](PurchaseId id) { return card(id).gameObject().GetComponent<engine::CanvasGroup>()->Alpha(); };

    EXPECT_EQ(card(PurchaseId::GOLD_1).PriceText()->GetText(), "$1.99");
    EXPECT_EQ(card(PurchaseId::ADS_KEY_1).PriceText()->GetText(), "Free");
    EXPECT_FLOAT_EQ(alpha(PurchaseId::MONEY_1), PurchaseView::ShortOfGoldAlpha);
    // The card costs 20 gold. With 25 in hand it returns to full opacity, and no frame is run
    // between the two lines, so the card has to react to the resource change itself and not to a
    // later update.
    resources.AppendResource(GameResourcesType::GOLD, 25, ResourceSupplierType::DEBUG, false);
    EXPECT_FLOAT_EQ(alpha(PurchaseId::MONEY_1), 1.0f);
    EXPECT_EQ(card(PurchaseId::BONUS_TRASH_SELL).PriceText()->GetText(), "MAX");
    EXPECT_FALSE(card(PurchaseId::BONUS_TRASH_SELL).ActionButton()->Interactable());

    // Buying: a real-money card reports the click; every bought card reports the purchase.
    card(PurchaseId::GOLD_1).ActionButton()->onClick.Invoke();
    card(PurchaseId::MONEY_1).ActionButton()->onClick.Invoke();
    EXPECT_EQ(purchases.tried, (std::vector<PurchaseId>{PurchaseId::GOLD_1, PurchaseId::MONEY_1}));
    EXPECT_TRUE(Has("SHOP_CLICKED GOLD_1"));
    EXPECT_FALSE(Has("SHOP_CLICKED MONEY_1"));
    EXPECT_TRUE(Has("SHOP_PURCHASED GOLD_1"));
    EXPECT_TRUE(Has("SHOP_PURCHASED MONEY_1"));

    // A price the store has not told yet: spinning wheel, no button, ready within five seconds.
    PurchaseView& waiting = card(PurchaseId::MONEY_2);
    EXPECT_TRUE(waiting.IsWaitingForPrice());
    EXPECT_FALSE(waiting.ActionButton()->Interactable());
    // Nothing notifies the card of this change. It has to ask again by itself, and the same holds
    // for the status changed a few lines below.
    purchases[PurchaseId::MONEY_2].priceKnown = true;
    // A time limit hides the button and counts down; a second past it the card refreshes.
    engine::GameObject& limited = card(PurchaseId::MONEY_3).ActionButton()->gameObject();
    // The two kinds of waiting look different: an unknown price leaves the button there but not
    // pressable, while a time limit switches its whole object off.
    EXPECT_FALSE(limited.ActiveSelf());
    purchases[PurchaseId::MONEY_3].status = AvailabilityStatus::AVAILABLE;
    // These 310 frames are about 5.2 seconds, which covers both waits: the five seconds allowed
    // for the price, and the limit of 2 seconds plus the second after it.
    world.RunFrames(60 * 5 + 10);
    EXPECT_FALSE(waiting.IsWaitingForPrice());
    EXPECT_TRUE(waiting.ActionButton()->Interactable());
    EXPECT_TRUE(limited.ActiveSelf());
}

TEST_F(Dialogs, TheTabBarFollowsTheScrollAndJumpsToATappedSection) {
    Open<PremShopDialog>(DialogType::PREM_SHOP, std::make_unique<PremShopDialogInitArgs>());
    auto* bar = world.FindObjectOfType<NavigationBar>();
    ASSERT_TRUE(bar);
    Frames(30);
    ASSERT_EQ(bar->Tabs().size(), 6u);
    ASSERT_TRUE(bar->ActiveTab());
    EXPECT_EQ(bar->ActiveTab()->Section(), SectionType::GOLD);
    EXPECT_NEAR(bar->ContentY(), 0.0f, 1.0f);  // the start section is already on top: no jump
    auto tab = [&](SectionType s) -> NavigationBarTab& {
        for (auto* t : bar->Tabs())
            if (t->Section() == s) return *t;
        throw std::runtime_error("no tab");
    };
    // Scrolling the page down to the coins highlights their tab.
    bar->SetContentY(-NavigationBar::PaddingTopForAnchor - tab(SectionType::COINS).AnchorY() + 5);
    // The content position that puts a section at its resting place is minus the padding minus its
    // anchor. With a padding of 150 and an anchor at -1000 that is 850, and 850 - 1000 leaves the
    // section 150 below the top. The 5 extra units scroll just past that point, so the check does
    // not depend on exact equality.
    Frames(2);
    EXPECT_EQ(bar->ActiveTab()->Section(), SectionType::COINS);
    // Tapping the keys tab brings its section 150 units below the top.
    bar->TabTapped(tab(SectionType::KEYS));
    // The jump is given 40 frames to finish before the position is compared, with one unit of
    // tolerance.
    Frames(40);
    EXPECT_NEAR(bar->ContentY(), -NavigationBar::PaddingTopForAnchor - tab(SectionType::KEYS).AnchorY(), 1.0f);
    EXPECT_EQ(bar->ActiveTab()->Section(), SectionType::KEYS);
    const float y = bar->ContentY();
    bar->TabTapped(tab(SectionType::KEYS));  // the highlighted tab: nothing moves
    Frames(20);
    EXPECT_FLOAT_EQ(bar->ContentY(), y);
}

namespace {

// The dialogs over the real purchases: the authored catalogue, the controller (started by each test,
// as consent would), the handler that pays what was bought, the pacing of declined offers, and
// adverts that pay, fail or are missing as a test says. No store sheet: real money pays at once.
class DialogsWithPurchases : public Dialogs {
protected:
    // SetUp() of the base class binds this object in place of the fake, so the tests below run the
    // same dialogs over the real controller.
    IDialogPurchases& BoundPurchases() override { return dialogPurchases; }
    PurchaseView& Card(PremShopDialog& shop, PurchaseId id) {
        for (auto* v : shop.PurchaseViews())
            if (v->Id() == id) return *v;
        throw std::runtime_error("no card " + std::string(ToString(id)));
    }
    double Gold() { return resources.GetResourceAmount(GameResourcesType::GOLD); }
    double Money() { return resources.GetResourceAmount(GameResourcesType::MONEY); }

    // The order of these members follows what each needs: the controller takes the adverts,
    // catalogue and clock, the handler and the pacing take the controller, and the dialog
    // purchases take both. All of them also use services of the base class, which are built
    // earlier and destroyed later.
    money_test::FakeAds ads;
    PurchaseDataContainer catalogue = PurchaseDataContainer::Load(DialogAssets() / PurchaseDataContainer::FileName);
    // The clock moves by hand and no test here moves it, so running frames does not use up a daily
    // wait that has begun.
    engine::ManualClock clock{money_test::Noon()};
    PremPurchaseController controller{save, catalogue, ads, resources, clock};
    PurchaseHandler handler{controller, world, {&resources, &experience}};
    InterstitialPlayer pacing{ads, resources, experience, controller, world};
    DialogPurchases dialogPurchases{controller, ads, &pacing};
};

}  // namespace

TEST_F(DialogsWithPurchases, ShopCardsShowTheCataloguePricesAndBuyOnlyWhatCanBeBought) {
    save.SetLong(Purchase::CountKey(PurchaseId::NO_ADS), 1);  // bought in an earlier session: at its limit
    // Called after the saved count is written, so the controller starts with NO_ADS already bought
    // once. Opening the shop after this call is also why no card waits for a price.
    controller.Initialize();
    auto* shop = Open<PremShopDialog>(DialogType::PREM_SHOP, std::make_unique<PremShopDialogInitArgs>());
    ASSERT_TRUE(shop);
    auto card = [&](PurchaseId id) -> PurchaseView& { return Card(*shop, id); };
    auto bought = [&](PurchaseId id) { return controller.PurchaseCountOf(id); };
    EXPECT_EQ(card(PurchaseId::GOLD_1).PriceText()->GetText(), "$0.99");
    EXPECT_EQ(card(PurchaseId::ADS_KEY_2).PriceText()->GetText(), "Free");
    EXPECT_EQ(card(PurchaseId::MONEY_1).PriceText()->GetText(), "30");
    for (auto* v : shop->PurchaseViews()) EXPECT_FALSE(v->IsWaitingForPrice()) << ToString(v->Id());

    // Short of gold: the card is dimmed and pressing it buys nothing.
    auto* dimmed = card(PurchaseId::MONEY_1).gameObject().GetComponent<engine::CanvasGroup>();
    EXPECT_FLOAT_EQ(dimmed->Alpha(), PurchaseView::ShortOfGoldAlpha);
    card(PurchaseId::MONEY_1).ActionButton()->onClick.Invoke();
    EXPECT_EQ(bought(PurchaseId::MONEY_1), 0);
    EXPECT_FALSE(Has("SHOP_PURCHASED MONEY_1"));

    // Real money pays its gold; the gold card lights up and then buys its coins with that gold.
    card(PurchaseId::GOLD_1).ActionButton()->onClick.Invoke();
    EXPECT_EQ(Gold(), 50);
    EXPECT_TRUE(Has("SHOP_CLICKED GOLD_1"));
    EXPECT_TRUE(Has("SHOP_PURCHASED GOLD_1"));
    EXPECT_FLOAT_EQ(dimmed->Alpha(), 1.0f);
    card(PurchaseId::MONEY_1).ActionButton()->onClick.Invoke();
    EXPECT_EQ(bought(PurchaseId::MONEY_1), 1);
    // The gold can be followed through the test: 50 from the real-money pack, less 30 for the
    // coins, leaves 20. The daily advert later adds 15, which gives the 35 checked there.
    EXPECT_EQ(Gold(), 20);
    // It pays its catalogued share of an average upgrade; this shop has no truck, so an average
    // upgrade counts as one coin (and a quarter of one pays nothing in whole coins).
    EXPECT_EQ(Money(), std::floor(controller.FindPurchase(PurchaseId::MONEY_1)->Amount()));
    EXPECT_TRUE(Has("SHOP_PURCHASED MONEY_1"));

    // An advert that fails buys nothing and leaves the card ready; one that pays starts the daily wait.
    engine::GameObject& daily = card(PurchaseId::GOLD_CONTINUOUS).ActionButton()->gameObject();
    ads.answer = money_test::FakeAds::Answer::Fail;
    card(PurchaseId::GOLD_CONTINUOUS).ActionButton()->onClick.Invoke();
    EXPECT_EQ(bought(PurchaseId::GOLD_CONTINUOUS), 0);
    EXPECT_TRUE(daily.ActiveSelf());
    EXPECT_TRUE(card(PurchaseId::GOLD_CONTINUOUS).ActionButton()->Interactable());
    ads.answer = money_test::FakeAds::Answer::Reward;
    card(PurchaseId::GOLD_CONTINUOUS).ActionButton()->onClick.Invoke();
    EXPECT_EQ(bought(PurchaseId::GOLD_CONTINUOUS), 1);
    EXPECT_EQ(Gold(), 35);
    EXPECT_FALSE(daily.ActiveSelf());

    // Not available: a purchase at its limit cannot be pressed, and buying it anyway changes nothing.
    PurchaseView& noAds = card(PurchaseId::NO_ADS);
    // A purchase at its limit keeps its button on screen but not pressable, unlike the daily card
    // above, whose button disappears while it waits.
    EXPECT_TRUE(noAds.ActionButton()->gameObject().ActiveSelf());
    EXPECT_FALSE(noAds.ActionButton()->Interactable());
    // Goes past the disabled button straight to the purchases, so the limit is shown to hold there
    // too and not just in the card.
    dialogPurchases.TryBuy(PurchaseId::NO_ADS);
    EXPECT_EQ(bought(PurchaseId::NO_ADS), 1);
}

TEST_F(DialogsWithPurchases, CardsWaitWithTheirWheelUntilThePurchasesStart) {
    auto* shop = Open<PremShopDialog>(DialogType::PREM_SHOP, std::make_unique<PremShopDialogInitArgs>());
    ASSERT_TRUE(shop);
    for (PurchaseId id : {PurchaseId::GOLD_1, PurchaseId::MONEY_1, PurchaseId::SKIN_2}) {
        EXPECT_TRUE(Card(*shop, id).IsWaitingForPrice()) << ToString(id);
        EXPECT_FALSE(Card(*shop, id).ActionButton()->Interactable()) << ToString(id);
    }
    controller.Initialize();  // the player agreed to the terms
    world.RunFrames(60 * 5 + 10);
    for (PurchaseId id : {PurchaseId::GOLD_1, PurchaseId::MONEY_1, PurchaseId::SKIN_2}) {
        EXPECT_FALSE(Card(*shop, id).IsWaitingForPrice()) << ToString(id);
        // MONEY_1 costs gold and the player has none, yet its button is pressable: being short of
        // gold dims a card but does not disable it.
        EXPECT_TRUE(Card(*shop, id).ActionButton()->Interactable()) << ToString(id);
    }
    EXPECT_EQ(Card(*shop, PurchaseId::GOLD_1).PriceText()->GetText(), "$0.99");
    // The cast to a reference throws if the card is of another type, so a skin placed on an
    // ordinary card fails here.
    auto& skin = dynamic_cast<SkinPurchaseView&>(Card(*shop, PurchaseId::SKIN_2));
    EXPECT_EQ(skin.PriceText()->GetText(), "300");
    EXPECT_NE(skin.Skin(), TruckSkinType::DEFAULT);  // learnt once the purchases started
}

TEST_F(DialogsWithPurchases, TheBonusRewardPaysOnceDoubledOnlyWhenTheVideoPays) {
    using Answer = money_test::FakeAds::Answer;
    // The last two numbers are how much each purchase count should grow in that case, not totals.
    // When no video is available the answer plays no part.
    struct Case {
        const char* name;
        bool available;
        Answer answer;
        std::int64_t single, doubled;
    };
    controller.Initialize();
    // Without a truck the dialog shows its pack's own amount (the catalogue's fraction of an upgrade price).
    const double single = controller.GetPurchase(PurchaseId::LOCATION_BONUS_REWARD_DEFAULT).Amount();
    for (const Case& c : {Case{"video ok", true, Answer::Reward, 0, 1}, Case{"no video", false, Answer::Reward, 1, 0},
                          Case{"video failed", true, Answer::Fail, 1, 0}}) {
        ads.available = c.available;
        ads.answer = c.answer;
        // The controller lives through all three cases and its counts keep growing, so each case
        // compares with the values from just before it.
        const std::int64_t doubledBefore = controller.PurchaseCountOf(PurchaseId::LOCATION_BONUS_REWARD_X2);
        const std::int64_t singleBefore = controller.PurchaseCountOf(PurchaseId::LOCATION_BONUS_REWARD_DEFAULT);
        auto* dialog = Open<CollectingBonusDialog>(DialogType::COLLECTING_BONUS_REWARD_DIALOG);
        ASSERT_TRUE(dialog) << c.name;
        EXPECT_EQ(Find<engine::Text>("Amount")->GetText(), "x" + TextUtils::ToShortString(single)) << c.name;
        dialog->TakeX2();
        // Three seconds cover both endings, the immediate close and the one that first shows a
        // message.
        world.RunFrames(60 * 3);
        EXPECT_FALSE(dialogs->IsDialogOpened(DialogType::COLLECTING_BONUS_REWARD_DIALOG)) << c.name;
        EXPECT_EQ(controller.PurchaseCountOf(PurchaseId::LOCATION_BONUS_REWARD_DEFAULT) - singleBefore, c.single) << c.name;
        EXPECT_EQ(controller.PurchaseCountOf(PurchaseId::LOCATION_BONUS_REWARD_X2) - doubledBefore, c.doubled) << c.name;
    }
}

TEST_F(DialogsWithPurchases, ABonusCollectedBeforeThePurchasesStartPaysItsAuthoredMoney) {
    auto* dialog = Open<CollectingBonusDialog>(DialogType::COLLECTING_BONUS_REWARD_DIALOG);
    ASSERT_TRUE(dialog);
    // The controller has not been initialized, so there is no purchase to take an amount from and
    // the dialog shows its own 300.
    EXPECT_EQ(Find<engine::Text>("Amount")->GetText(), "x300");
    dialog->TakeX2();  // nothing to double it with
    world.RunFrames(60 * 3);
    EXPECT_EQ(Money(), 300);
    // Closed without a button: still paid, once.
    dialog = Open<CollectingBonusDialog>(DialogType::COLLECTING_BONUS_REWARD_DIALOG);
    ASSERT_TRUE(dialog);
    // Closing and then taking must pay a single time between them: the money goes from 300 to 600,
    // where a second payment would make it 900.
    dialog->Close();
    dialog->Take();
    Frames();
    EXPECT_EQ(Money(), 600);
}

TEST_F(DialogsWithPurchases, GetBoostBuysThroughTheControllerAndDecliningAsksForNoAdvert) {
    controller.Initialize();
    // One long frame moves past the delay. Without it the zero requests checked later could be due
    // to the start-up quiet time and not to the declined offer.
    world.Frame(InterstitialPlayer::StartUpDelay + 1);  // past the start-up quiet time
    auto& flights = world.CreateObject("Flights").AddComponent<AnimationSource>();
    app.BindInstance(flights);  // as the HUD's installer binds the scene's
    // Builds new arguments for each opening, because OpenDialog() takes ownership of them. The
    // flag asks for the flying icons, so it is on for the boost that is bought and off for the
    // declined one.
    auto args = [&](PurchaseId id, bool animate) {
        return std::make_unique<GetBoostDialogArgs>(&pacing, controller, controller.GetPurchase(id), animate, nullptr);
    };
    auto* dialog = Open<GetBoostDialog>(DialogType::GET_BOOST_DIALOG, args(PurchaseId::BOOST_GOLD, true));
    ASSERT_TRUE(dialog);
    // The boost's name comes from the term tables, not the catalogue ("Gold x5").
    EXPECT_EQ(Find<engine::Text>("Description")->GetText(), "A handful of gems");
    EXPECT_EQ(Find<engine::Image>("BoostImage")->SpriteName(), "gem");  // an atlas icon, not the purchase's own picture
    Find<engine::Button>("GetButton")->onClick.Invoke();
    Frames();
    EXPECT_FALSE(dialogs->IsDialogOpened(DialogType::GET_BOOST_DIALOG));
    EXPECT_EQ(controller.PurchaseCountOf(PurchaseId::BOOST_GOLD), 1);
    EXPECT_EQ(Gold(), 5);
    // Two counters are kept apart here: the advert watched to get the boost is counted by the
    // adverts, while the pacing counts interstitials and must stay at zero.
    EXPECT_EQ(ads.requests, 1);  // its advert
    EXPECT_EQ(pacing.Requests(), 0);
    EXPECT_EQ(flights.IconsInFlight(), GetBoostDialog::FlyingCoins);

    Open<GetBoostDialog>(DialogType::GET_BOOST_DIALOG, args(PurchaseId::BOOST_EXP, false));
    Find<engine::Button>("CloseButton")->onClick.Invoke();
    Frames();
    EXPECT_FALSE(dialogs->IsDialogOpened(DialogType::GET_BOOST_DIALOG));
    EXPECT_EQ(controller.PurchaseCountOf(PurchaseId::BOOST_EXP), 0);
    // No advert follows a declined offer, nor one asked for soon after it.
    pacing.PlayInterstitialVideo("exchanger");
    EXPECT_EQ(pacing.Requests(), 0);
    EXPECT_EQ(ads.interstitials, 0);
    // Once the delay after an offer has passed, the same call goes through. This shows that the
    // refusal above came from the delay and did not turn interstitials off for good.
    world.Frame(InterstitialPlayer::AfterOfferDelay + 1);
    pacing.PlayInterstitialVideo("exchanger");
    EXPECT_EQ(pacing.Requests(), 1);
}

TEST_F(Dialogs, TheResetDialogAndTheQuestLinesFollowTheLanguage) {
    auto& speech = world.CreateObject("Speech").AddComponent<CharacterSpeechView>();
    engine::GameObject& panel = world.CreateObject("Panel");
    auto& name = world.CreateObject("Name", &panel.transform()).AddComponent<engine::Text>();
    auto& line = world.CreateObject("Line", &panel.transform()).AddComponent<engine::Text>();
    speech.SetParts(&panel, &name, &line);
    app.Inject(speech);
    const CharacterDisplayRequest done{CharacterId::ManWithBeard, "QUEST_COWBOY_DONE", 4};
    speech.Show(done);
    EXPECT_EQ(line.GetText(), localization.Translate("QUEST_COWBOY_DONE"));
    // The comparison before this would also hold if both sides had fallen back to the raw key, so
    // the text is checked to contain no key at all.
    EXPECT_EQ(line.GetText().find("QUEST_"), std::string::npos);
    dialogs->OpenDialog(DialogType::RESET_PROGRESS_DIALOG);
    Frames();
    ASSERT_TRUE(dialogs->IsDialogOpened(DialogType::RESET_PROGRESS_DIALOG));
    EXPECT_EQ(Find<engine::Text>("Title")->GetText(), "Progress reset");

    // The language changes while the dialog is open, and one frame later its title must have
    // followed without being reopened.
    ASSERT_TRUE(localization.SetLanguage("de"));
    Frames(1);
    EXPECT_EQ(Find<engine::Text>("Title")->GetText(), localization.Translate("RESET_TITLE"));
    EXPECT_NE(Find<engine::Text>("Title")->GetText(), "Progress reset");
    // The line is shown again after the change, so this covers the text chosen by Show() and not a
    // line already on screen.
    speech.Show(done);
    EXPECT_EQ(line.GetText(), "Yeehaw, blitzblank! Hier ist dein Lohn, Partner.");
    speech.Show({CharacterId::OldMan, "QUEST_BUSY", 3});
    EXPECT_EQ(name.GetText(), "Alter Mann");
}
