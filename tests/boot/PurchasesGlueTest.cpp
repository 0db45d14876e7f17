// The purchases' reach into the bots and the HUD as the game scene binds it: the frozen-bots
// boost stops the bots for its time, and the shop badge follows the daily free item.
#include "monetization/MonetizationTestSupport.h"

#include "boot/PurchasesGlueInstaller.h"
#include "bots/IBotsFreezeService.h"
#include "engine/scene/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "hud/HudInstaller.h"
#include "hud/NotificationHandler.h"
#include "monetization/PurchaseHandler.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

// Keeps only the outcome of the last call, so a test sees whether the bots are frozen now, not how
// often they were asked.
struct FakeBots final : IBotsFreezeService {
    bool frozen = false;
    void FreezeBots() override { frozen = true; }
    void UnfreezeBots() override { frozen = false; }
    bool AreBotsFrozen() const override { return frozen; }
};

// The first item's 60 seconds are what the timed checks below are built around: still active at
// 59, over at 61.
constexpr const char* Catalogue = R"(
    {"ID": "BOOST_FREEZE_BOTS", "Sku": "freeze", "PriceType": "NONE", "Price": 0, "TimeBeforeWithdraw": 60,
     "NeedToShowIndicator": true, "Content": [{"Kind": "FreezeBotsPurchase"}]},
    {"ID": "ADS_KEY_2", "Sku": "key", "PriceType": "AD", "Price": 0, "HasPurchaseLimit": true, "OnePurchasePerDay": true,
     "Content": [{"Kind": "ResourcePurchase", "ResourceType": "ADS_KEY", "Amount": 1}]})";

// A game scene's container with the glue, the real purchases and a handler that takes its bots
// freezer from that container, as the scene's installers do.
struct GlueRig {
    // Members are built from top to bottom, and the controller's initialiser uses the save,
    // catalogue, ads, resources and clock, so these must stay above it. Destruction runs in
    // reverse, so the handler goes before the controller and world it was given.
    test_support::FakeDataProvider save;
    engine::ManualClock clock{money_test::Noon()};
    engine::World world;
    PlayerResourceService resources{save};
    money_test::FakeAds ads;
    PurchaseDataContainer catalogue = money_test::Catalogue(Catalogue);
    PremPurchaseController controller{save, catalogue, ads, resources, clock};
    FakeBots bots;
    engine::Container scene;
    // Held by pointer because it can be built only once the constructor body has filled the
    // container.
    std::unique_ptr<PurchaseHandler> handler;

    // With withBots false the rig binds no freezer, which is how a scene without bots is set up.
    explicit GlueRig(bool withBots = true) {
        world.SetClock(clock);
        scene.BindInstance<PremPurchaseController>(controller);
        if (withBots) scene.BindInstance<IBotsFreezeService>(bots);
        // The controller and the bots are bound before the glue installs, and the handler is built
        // last because it resolves its freezer from the same container.
        world.CreateObject("Glue").AddComponent<PurchasesGlueInstaller>().InstallBindings(scene);
        PurchaseHandler::Services s;
        s.resources = &resources;
        s.botsFreezer = scene.TryResolve<IBotsFreezeService>();
        handler = std::make_unique<PurchaseHandler>(controller, world, s);
    }
    void Run(double seconds) {
        // Runs whole frames at 60 per second; adding 0.5 rounds to the nearest frame, so 0.1
        // seconds gives 6 frames and 59 seconds gives 3540. The clock moves before each frame, so
        // the frame already sees the new time.
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) {
            clock.AdvanceSeconds(1.0 / 60);
            world.Frame(1.0 / 60);
        }
    }
};

}  // namespace

TEST(PurchasesGlue, TheFrozenBotsBoostStopsTheBotsForItsTimeAndWithoutBotsOnlyRunsItsTimer) {
    GlueRig rig;
    rig.controller.Initialize();
    rig.controller.TryBuy(PurchaseId::BOOST_FREEZE_BOTS);
    // No frame has run since the purchase, so the freeze has to take effect within TryBuy.
    EXPECT_TRUE(rig.bots.AreBotsFrozen());
    rig.Run(59);
    EXPECT_TRUE(rig.bots.AreBotsFrozen());
    rig.Run(2);
    EXPECT_FALSE(rig.bots.AreBotsFrozen());

    GlueRig noBots(false);
    noBots.controller.Initialize();
    noBots.controller.TryBuy(PurchaseId::BOOST_FREEZE_BOTS);
    // The boost counts as active with no bots to stop, and its timer must still end it within 61
    // seconds.
    EXPECT_TRUE(noBots.handler->IsActive(*noBots.controller.FindPurchase(PurchaseId::BOOST_FREEZE_BOTS)));
    noBots.Run(61);
    EXPECT_EQ(noBots.handler->ActiveCount(), 0u);
}

TEST(PurchasesGlue, TheShopBadgeShowsWhileTheFreeItemWaitsWhetherThePurchasesStartedBeforeOrAfterIt) {
    for (bool startedFirst : {true, false}) {
        GlueRig rig;
        if (startedFirst) rig.controller.Initialize();
        engine::GameObject& button = rig.world.CreateObject("ShopButton");
        button.AddComponent<engine::RectTransform>();
        engine::GameObject& badgeObject = rig.world.CreateObject("Badge", &button.transform());
        badgeObject.AddComponent<engine::RectTransform>();
        auto& badge = badgeObject.AddComponent<engine::CanvasGroup>();
        // Starting from 0 means the later check for an alpha near 1 can pass only if something has
        // raised it.
        badge.SetAlpha(0);
        auto& handler = button.AddComponent<NotificationHandler>();
        handler.SetNotificationType(NotificationType::FreeItemPremShop);
        handler.SetBadge(&badge);
        HudInstaller::BindInjectors(rig.scene);
        // The injectors are bound to the container first, and the handler already has its type and
        // badge when it is injected.
        rig.scene.Inject(handler);
        rig.Run(0.1);
        // After 6 frames the badge shows only if the purchases had started; in the other pass it
        // must still be hidden.
        EXPECT_EQ(handler.IsNotifyVisible(), startedFirst) << startedFirst;
        if (!startedFirst) rig.controller.Initialize();  // consent given later
        rig.Run(1.1);
        EXPECT_TRUE(handler.IsNotifyVisible()) << startedFirst;
        EXPECT_NEAR(badge.Alpha(), 1.0f, 0.05f) << startedFirst;

        // Taken: hidden; the next start of the game shows it again once the next UTC day has begun.
        rig.controller.TryBuy(PurchaseId::ADS_KEY_2);
        // Checked without running a frame, so the badge must react to the purchase itself and not
        // to a later update.
        EXPECT_FALSE(handler.IsNotifyVisible()) << startedFirst;
        // A new source over the same controller plays the next session: the item is already taken,
        // so the wait must be longer than an hour.
        ShopFreeItemSource nextSession(rig.controller);
        EXPECT_GT(nextSession.SecondsUntilFreeItem(), 3600) << startedFirst;
    }
}
