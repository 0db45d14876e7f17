#include "monetization/MonetizationTestSupport.h"

#include "core/utils/IDelayedCallbackService.h"
#include "core/utils/Localization.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "monetization/AdsHelper.h"
#include "monetization/AdvertNotice.h"
#include "monetization/InterstitialPlayer.h"
#include "monetization/Purchase.h"
#include "monetization/TavikController.h"
#include "platform/LocalAdsNetwork.h"
#include "platform/LocalPublisherServices.h"

#include <gtest/gtest.h>

using game::PurchaseId;
using platform::AdsOutcome;

namespace {

// Counts the requests but drops the callbacks, so work that is scheduled through this service does
// not run in these tests.
struct NoDelays final : game::IDelayedCallbackService {
    int calls = 0;
    void Invoke(float, Action) override { ++calls; }
};

// Keeps event names in order of arrival and ignores their properties, so a test can compare both
// the order and the number of events.
struct RecordingDestination final : platform::IEventDestination {
    std::vector<std::string> names;
    void LogEvent(std::string_view name, const std::map<std::string, std::string>&) override { names.emplace_back(name); }
};

// Members are destroyed in reverse order: the helper goes before the network, and both go before
// the world, delays and destinations handed to them by reference. Keep that order when adding
// fields.
struct AdsRig {
    engine::ManualClock clock{money_test::Noon()};
    engine::World world;
    NoDelays delays;
    RecordingDestination tracker, revenue;
    std::unique_ptr<platform::LocalAdsNetwork> network;
    std::unique_ptr<game::AdsHelper> ads;

    // The network has to exist before the helper that is built on it. Setup then spends two
    // simulated seconds, so a test starts two seconds after noon with an initialized helper.
    explicit AdsRig(AdsOutcome outcome) {
        world.SetClock(clock);
        network = std::make_unique<platform::LocalAdsNetwork>(world, outcome);
        ads = std::make_unique<game::AdsHelper>(world, *network, delays, tracker, revenue, game::AdsHelper::Settings{});
        ads->InitAds();
        Run(2);  // the network fills its first requests
        // Cleared last, so that Count() sees neither the events of setup nor those left by an
        // earlier test.
        economy_test::HubRecorder().events.clear();
    }
    // The 0.5 rounds to the nearest whole frame before the cast truncates: Run(1) gives 60.5, so
    // 60 frames. The clock moves before the frame, so code running in the frame already reads the
    // new time.
    void Run(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) {
            clock.AdvanceSeconds(1.0 / 60);
            world.Frame(1.0 / 60);
        }
    }
    int Count(const std::string& event) const {
        int n = 0;
        for (auto& e : economy_test::HubRecorder().events) n += e.name == event;
        return n;
    }
};

}  // namespace

// Each outcome plays through a request, a look one second in, and a look ten seconds later. Ok is
// the only one that pays. Cancel and None call neither callback, so a caller that waits for one of
// them would wait forever, and the notice on screen is what informs the player.
TEST(Ads, RewardedVideoOutcomesReachTheCallerOnceWhileTheGameIsFrozenAndMuted) {
    struct Case {
        AdsOutcome outcome;
        // ad_reward_cancel is expected once for Ok as well as for Cancel, so the event does not by
        // itself mean that the reward was lost.
        int success, failed, cancelEvents;
        bool plays;
        const char* said;  // what the player reads on screen; null: nothing went wrong
    };
    for (Case c : {Case{AdsOutcome::Ok, 1, 0, 1, true, nullptr},
                   Case{AdsOutcome::Cancel, 0, 0, 1, true, "The video was closed before the end: no reward."},
                   Case{AdsOutcome::Fail, 0, 1, 0, false, "The video could not be shown. Try again later."},
                   Case{AdsOutcome::None, 0, 0, 0, false, "No video available right now"}}) {
        SCOPED_TRACE(std::string(platform::AdsOutcomeName(c.outcome)));
        // A new rig for each case gives it a fresh helper, network and recorder, so one outcome
        // cannot leak into the counts of the next.
        AdsRig rig(c.outcome);
        game::Localization texts({{"en",
                                   {{"AD_NO_VIDEO", "No video available right now"},
                                    {"AD_SHOW_FAILED", "The video could not be shown. Try again later."},
                                    {"AD_CLOSED_EARLY", "The video was closed before the end: no reward."}}}},
                                 "en");
        auto& notice = rig.world.CreateObject("Notice").AddComponent<game::AdvertNotice>();
        notice.Initialize(*rig.ads, &texts);
        int success = 0, failed = 0;
        rig.ads->PlayRewardVideo([&] { ++success; }, [&] { ++failed; }, game::VideoPlace::NONE);
        rig.Run(1);
        // The world's time scale is 0 while the video shows, yet the run below must bring it to
        // its end. The advert therefore has to advance on something other than scaled time.
        if (c.plays) {
            EXPECT_TRUE(rig.network->IsShowing());
            EXPECT_EQ(rig.world.GetTime().timeScale, 0.0f);
            EXPECT_EQ(engine::AudioSystem::Of(rig.world).ListenerVolume(), 0.0f);
            EXPECT_TRUE(rig.network->Overlay() && rig.network->Overlay()->ActiveSelf());
        }
        // Long enough for the video to finish unaided. Time scale and volume must then be back at
        // 1 for every outcome, including the two that showed nothing.
        rig.Run(10);
        EXPECT_FALSE(rig.network->IsShowing());
        EXPECT_EQ(success, c.success);
        EXPECT_EQ(failed, c.failed);
        EXPECT_EQ(rig.Count("ad_reward_cancel"), c.cancelEvents);
        EXPECT_EQ(rig.world.GetTime().timeScale, 1.0f);
        EXPECT_EQ(engine::AudioSystem::Of(rig.world).ListenerVolume(), 1.0f);
        EXPECT_EQ(rig.tracker.names.size(), c.plays ? 1u : 0u);  // one paid impression per shown video
        EXPECT_EQ(rig.revenue.names.size(), c.plays ? 1u : 0u);
        EXPECT_EQ(notice.Shown(), c.said ? c.said : "");
    }
}

// The reward callback may refer to objects of the scene being left, so it must not run after a
// load. The freeze is a separate matter: it still has to be lifted, or the new scene would stay at
// time scale 0.
TEST(Ads, ASceneLoadDropsThePendingCallbacks) {
    AdsRig rig(AdsOutcome::Ok);
    int success = 0;
    rig.ads->PlayRewardVideo([&] { ++success; }, {}, game::VideoPlace::NONE);
    rig.Run(1);
    engine::Scene& scene = rig.world.Scenes().CreateScene("other");
    // The test raises SceneLoaded itself, one second into the video, so the callbacks are dropped
    // in response to this signal.
    rig.world.Scenes().SceneLoaded.Invoke(scene);
    rig.Run(10);
    EXPECT_EQ(success, 0);
    EXPECT_EQ(rig.world.GetTime().timeScale, 1.0f);
}

// The network is set to Ok, so the missing reward can only come from the press. The first press
// falls at 1 s and is ignored; the second falls at 4 s, when closing is allowed.
TEST(Ads, ClosingTheAdvertEarlyForfeitsTheReward) {
    AdsRig rig(AdsOutcome::Ok);
    int success = 0;
    rig.ads->PlayRewardVideo([&] { ++success; }, {}, game::VideoPlace::NONE);
    rig.Run(1);
    rig.network->PressClose();  // before the close button shows: ignored
    EXPECT_TRUE(rig.network->IsShowing());
    rig.Run(3);
    // Fatal on purpose: without the close button the next press would be ignored too, and the
    // checks after it would mislead.
    ASSERT_TRUE(rig.network->IsCloseAvailable());
    // No frame runs between this press and the checks, so closing the overlay and recording the
    // event must both happen within the call.
    rig.network->PressClose();
    EXPECT_FALSE(rig.network->IsShowing());
    EXPECT_EQ(success, 0);
    EXPECT_EQ(rig.Count("ad_reward_cancel"), 1);
}

// Follows the rule of 300 quiet seconds from the start of a run and from the last advert, then the
// purchase that ends interstitials for good. FakeAds starts with the earliest possible date as its
// last advert, so only the run's own start holds back the first show.
TEST(Ads, InterstitialPacing) {
    money_test::PurchaseRig purchases(R"({"ID": "NO_ADS", "Sku": "noads", "PriceType": "NONE", "Price": 0})");
    engine::World world;
    world.SetClock(purchases.clock);
    game::InterstitialPlayer pacing(purchases.ads, purchases.resources, purchases.experience, *purchases.controller, world);
    // The world reads the purchase rig's clock, so the clock and the frames have to be stepped
    // together.
    auto run = [&](double seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) {
            purchases.clock.AdvanceSeconds(1.0 / 60);
            world.Frame(1.0 / 60);
        }
    };
    // PurchaseRig cleared the recorder when it was built, so this counts the shows of this test
    // alone. It is compared with the number of calls to the ads service: each real show must leave
    // exactly one event.
    auto shows = [] {
        int n = 0;
        for (auto& e : economy_test::HubRecorder().events) n += e.name == "ad_interstitial_show";
        return n;
    };
    pacing.PlayInterstitialVideo("exchanger");  // the first five minutes of a run
    EXPECT_EQ(purchases.ads.interstitials, 0);
    run(301);
    pacing.PlayInterstitialVideo("exchanger");
    EXPECT_EQ(purchases.ads.interstitials, 1);
    EXPECT_EQ(shows(), 1);
    EXPECT_EQ(economy_test::HubRecorder().events.back().properties.at("placement"), "exchanger");

    // FakeAds does not move this time by itself, so it is written by hand. At 200 s the next
    // request is refused, and at 200 + 101 = 301 s it passes.
    purchases.ads.last = purchases.clock.UtcNow();  // a rewarded video just started
    run(200);
    pacing.PlayInterstitialVideo("BOOST_EXP_deny");
    EXPECT_EQ(purchases.ads.interstitials, 1);
    run(101);
    pacing.PlayInterstitialVideo("BOOST_EXP_deny");
    EXPECT_EQ(purchases.ads.interstitials, 2);

    purchases.controller->TryBuy(PurchaseId::NO_ADS);
    // 400 s is well past the 300 s limit, so timing would allow a show here and the refusal must
    // come from the purchase.
    run(400);
    pacing.PlayInterstitialVideo("exchanger");
    EXPECT_EQ(purchases.ads.interstitials, 2);
    EXPECT_EQ(shows(), 2);
}

// Initializes a new controller and publisher three times. The save outlives the first two runs,
// which is how the player id made in run 0 is found again in run 1, while the third run gets an
// empty store and must leave it without an id.
TEST(Publisher, ConsentFirstThenThePlayerIdMadeOnceAndThePurchases) {
    test_support::FakeDataProvider save;
    engine::Preferences prefs;
    struct Case {
        platform::ConsentMode mode;
        bool started;
    };
    std::string firstId;
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        // Runs 0 and 1 accept (a first start and a later one); run 2 declines on a fresh save.
        const bool decline = run == 2;
        test_support::FakeDataProvider fresh;
        // Everything below goes through this reference, so the declining run never touches the
        // save that holds the first id.
        test_support::FakeDataProvider& store = decline ? fresh : save;
        engine::ManualClock clock{money_test::Noon()};
        engine::World world;
        world.SetClock(clock);
        RecordingDestination tracker;
        money_test::FakeAds ads;
        game::PlayerResourceService resources{store};
        game::PurchaseDataContainer container =
            money_test::Catalogue(R"({"ID": "NO_ADS", "Sku": "n", "PriceType": "NONE", "Price": 0})");
        game::PremPurchaseController controller(store, container, ads, resources, clock);
        platform::LocalPublisherServices publisher(world, prefs, tracker,
                                                   decline ? platform::ConsentMode::Decline : platform::ConsentMode::Accept);
        game::TavikController tavik(publisher, {});
        tavik.Initialize(store, controller);
        EXPECT_FALSE(controller.IsInitialized());  // the answer comes back on a later frame
        // Two frames are enough for the answer to arrive. Purchases are initialized only if it is
        // an acceptance.
        world.RunFrames(2);
        EXPECT_EQ(controller.IsInitialized(), !decline);
        EXPECT_EQ(publisher.IsStarted(), !decline);
        // Read straight from the store, which shows that the id was saved and not merely held in
        // memory.
        const std::string id = store.GetString(game::TavikController::PlayerIdKey);
        if (decline) {
            EXPECT_TRUE(id.empty());
            EXPECT_TRUE(tracker.names.empty());
        } else if (run == 0) {
            EXPECT_FALSE(id.empty());
            firstId = id;
            // Comparing whole vectors also fixes the order: registration comes before login, and a
            // later start sends login alone.
            EXPECT_EQ(tracker.names, (std::vector<std::string>{"registration", "login"}));
        } else {
            EXPECT_EQ(id, firstId);
            EXPECT_EQ(tracker.names, (std::vector<std::string>{"login"}));
            EXPECT_EQ(publisher.CurrentUserId(), firstId);
        }
    }
}

// Both publisher instances share prefs, the one thing that carries the answer over. The second
// shows no sheet but still reports the acceptance, so the receiver's count goes from 1 to 2.
TEST(Publisher, TheConsentSheetAsksOnceAndKeepsTheAnswer) {
    engine::Preferences prefs;
    engine::World world;
    RecordingDestination tracker;
    // Counts the answers only; the flag passed with an acceptance and any error are ignored.
    struct Receiver final : platform::IConsentReceiver {
        int accepted = 0, declined = 0;
        void OnUserHasAcceptedGDPR(bool) override { ++accepted; }
        void OnUserHasDeclinedGDPR() override { ++declined; }
        void OnGDPRError() override {}
    } receiver;
    {
        platform::LocalPublisherServices publisher(world, prefs, tracker, platform::ConsentMode::Ask);
        publisher.ShowConsent(receiver, "en", "customGdpr.html");
        world.RunFrames(2);
        ASSERT_TRUE(publisher.IsConsentShown());
        EXPECT_EQ(receiver.accepted, 0);
        auto* accept = world.FindByName("AcceptButton");
        ASSERT_NE(accept, nullptr);
        accept->GetComponent<engine::Button>()->onClick.Invoke();
        world.RunFrames(2);
        EXPECT_FALSE(publisher.IsConsentShown());
        EXPECT_EQ(receiver.accepted, 1);
    }
    platform::LocalPublisherServices again(world, prefs, tracker, platform::ConsentMode::Ask);
    again.ShowConsent(receiver, "en", "customGdpr.html");
    world.RunFrames(2);
    EXPECT_FALSE(again.IsConsentShown());  // the earlier answer stands
    EXPECT_EQ(receiver.accepted, 2);
}
