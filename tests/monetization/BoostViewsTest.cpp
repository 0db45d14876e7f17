/*
 * Checks the boost offers on the HUD and in the world, from being offered through purchase to
 * expiry. ViewRig provides a player truck, a purchase controller that is left uninitialized, and a
 * handler, so each test decides when purchases become ready. Views are then driven by frames and
 * by invoking their buttons' onClick, while FakeAds answers the advert request inside that click.
 * Clock and world advance together, because countdowns and view changes are both checked.
 */
#include "monetization/MonetizationTestSupport.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "monetization/BoostView.h"
#include "monetization/BoostViewStates.h"
#include "monetization/BoostsViewController.h"
#include "monetization/LocationBoostView.h"
#include "monetization/LocationBoostViewController.h"
#include "monetization/Purchase.h"
#include "monetization/PurchaseHandler.h"
#include "support/PlayerGame.h"
#include "truck/Zorbel.h"
#include "world/HomeArea.h"

#include <gtest/gtest.h>

using game::PurchaseId;

namespace {

// A list of objects without the enclosing brackets, which Catalogue adds. The first two last 60 s
// and carry no content, so they exercise timing alone; BOOST_GOLD has content but no period.
const char* kBoosts = R"(
    {"ID": "BOOST_TRASH_SELL_BUTTON", "Sku": "btn", "PriceType": "AD", "Price": 1, "TimeBeforeWithdraw": 60},
    {"ID": "BOOST_PARALLEL_COLLECTING", "Sku": "par", "PriceType": "AD", "Price": 1, "TimeBeforeWithdraw": 60},
    {"ID": "BOOST_GOLD", "Sku": "gold", "PriceType": "AD", "Price": 1,
     "Content": [{"Kind": "ResourcePurchase", "ResourceType": "GOLD", "Amount": 5}]})";

// A player truck in a world on the rig's clock, with the purchases of kBoosts.
struct ViewRig : test_support::PlayerGame {
    money_test::FakeAds ads;
    game::PurchaseDataContainer container = money_test::Catalogue(kBoosts);
    std::unique_ptr<game::PremPurchaseController> controller;
    game::PlayerInstanceController* player = nullptr;
    std::unique_ptr<game::PurchaseHandler> handler;

    // The clock is set to noon before the controller is built on it. Initialize is left to the
    // tests, since one of them needs it to come late. The handler is declared after the controller
    // it refers to and is therefore destroyed first.
    ViewRig() {
        clock.Set(money_test::Noon());
        controller = std::make_unique<game::PremPurchaseController>(save, container, ads, resources, clock);
        player = &game::HomeArea::CreatePlayer(world, {0, 0, 0}, Services());
        game::PurchaseHandler::Services s;
        s.player = player;
        handler = std::make_unique<game::PurchaseHandler>(*controller, world, s);
    }
    // Rounds to whole frames: Run(57) is 57 * 60 = 3420 of them.
    void Run(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) {
            clock.AdvanceSeconds(1.0 / 60);
            world.Frame(1.0 / 60);
        }
    }
    // Builds the smallest object tree a view can work with, the button on the view's own object
    // and the other parts as its children. Without a parent the view stands at the top of the
    // world.
    game::BoostView& MakeView(PurchaseId id, engine::GameObject* parent = nullptr) {
        engine::GameObject& o = world.CreateObject("View", parent ? &parent->transform() : nullptr);
        game::BoostView::Parts parts;
        parts.actionButton = &o.AddComponent<engine::Button>();
        engine::GameObject& timer = world.CreateObject("Timer", &o.transform());
        parts.timerText = &timer.AddComponent<engine::Text>();
        parts.timerTransform = &timer.transform();
        parts.ribbonTransform = &world.CreateObject("Ribbon", &o.transform()).transform();
        parts.keyIcon = &world.CreateObject("Key", &o.transform()).transform();
        parts.adIcon = &world.CreateObject("Ad", &o.transform()).transform();
        auto& view = o.AddComponent<game::BoostView>();
        // The 10 limits how long an offer stays up, in seconds; a test below runs 11 to see it
        // hide.
        view.Configure(id, parts, 10);
        return view;
    }
};

}  // namespace

// The view is created when the boost is already running, as after a scene change. The 60 s boost
// has run for 57 s in the first case, leaving 3 and a hidden view with no text, and for 54 s in
// the second, leaving 6 and a countdown.
TEST(BoostViews, HiddenViewGoesActiveOnlyWithMoreThanFiveSecondsLeft) {
    struct Case {
        double left;
        bool active;
        const char* shown;
    };
    for (Case c : {Case{3, false, ""}, Case{6, true, "00:06"}}) {
        SCOPED_TRACE(c.left);
        ViewRig rig;
        rig.controller->Initialize();
        rig.controller->BuyAsDebug(PurchaseId::BOOST_TRASH_SELL_BUTTON);
        rig.Run(60 - c.left);
        game::BoostView& view = rig.MakeView(PurchaseId::BOOST_TRASH_SELL_BUTTON);
        view.Initialize(*rig.controller);
        view.OnPurchaseControllerInitialized();
        EXPECT_EQ(view.IsIn<game::BoostViewActiveState>(), c.active);
        EXPECT_EQ(view.GetParts().timerText->GetText(), c.shown);
        if (c.active) {
            rig.Run(c.left + 1.0);  // the countdown ends with the boost, then the view hides
            EXPECT_TRUE(view.IsIn<game::BoostViewHiddenState>());
        }
    }
}

// Guards against a view that subscribes anew each time it is offered. The listener count is taken
// after setup and must be the same after three rounds of offering and hiding.
TEST(BoostViews, OfferedViewBoughtTurnsActiveWithOneListenerEver) {
    ViewRig rig;
    rig.controller->Initialize();
    game::BoostView& view = rig.MakeView(PurchaseId::BOOST_TRASH_SELL_BUTTON);
    view.Initialize(*rig.controller);
    view.OnPurchaseControllerInitialized();
    const std::size_t listeners = rig.controller->PurchaseBought.ListenerCount();
    for (int i = 0; i < 3; ++i) {  // offered and hidden again, three times
        view.SwitchState<game::BoostViewVisibleState>();
        // One second more than the 10 given to Configure, so the offer runs out unbought.
        rig.Run(11);
        EXPECT_TRUE(view.IsIn<game::BoostViewHiddenState>());
    }
    EXPECT_EQ(rig.controller->PurchaseBought.ListenerCount(), listeners);
    view.SwitchState<game::BoostViewVisibleState>();
    EXPECT_FLOAT_EQ(view.GetParts().adIcon->LocalScale().x, 1.0f);  // no keys: the advert icon
    // The fake advert pays within the click, so the view must be active with no frame in between.
    // A single request also shows that the three earlier offers left no extra click handlers
    // behind.
    view.GetParts().actionButton->onClick.Invoke();
    EXPECT_EQ(rig.ads.requests, 1);
    EXPECT_TRUE(view.IsIn<game::BoostViewActiveState>());
    rig.Run(1);
    // The boost lasts 60 s and one has passed.
    EXPECT_EQ(view.GetParts().timerText->GetText(), "00:59");
}

TEST(BoostViews, HudBoostsAppearOnlyWhenTheyFitThePlayer) {
    ViewRig rig;
    engine::GameObject& root = rig.world.CreateObject("Boosts");
    auto& boosts = root.AddComponent<game::BoostsViewController>();
    boosts.SetShowBoostFrequency(5);
    // Both views are placed under root before Initialize, which is given no list of them.
    rig.MakeView(PurchaseId::BOOST_TRASH_SELL_BUTTON, &root);
    rig.MakeView(PurchaseId::BOOST_PARALLEL_COLLECTING, &root);
    boosts.Initialize(*rig.controller, *rig.player);
    rig.Run(1);
    rig.controller->Initialize();  // consent comes late: the views wait for it
    for (int i = 0; i < 10; ++i)   // ten appends at level 1 to 2: nothing suits yet
        rig.resources.AppendResource(game::GameResourcesType::MONEY, 1, game::ResourceSupplierType::DEBUG, false);
    // Six intervals of 5 s pass, so an offer had several chances to appear and was held back by
    // its conditions.
    rig.Run(30);
    for (auto* v : boosts.Views()) EXPECT_FALSE(v->IsIn<game::BoostViewVisibleState>());
    // The eleventh append tips the balance for the sell button, while parallel collecting still
    // does not suit this player. The 6 s after it cover one whole interval.
    rig.resources.AppendResource(game::GameResourcesType::MONEY, 1, game::ResourceSupplierType::DEBUG, false);
    rig.Run(6);
    // Fatal, because the lines after it index the first element.
    ASSERT_EQ(boosts.GetAvailableBoostsViews().size(), 1u);
    EXPECT_EQ(boosts.GetAvailableBoostsViews()[0]->GetPurchaseId(), PurchaseId::BOOST_TRASH_SELL_BUTTON);
    EXPECT_TRUE(boosts.GetAvailableBoostsViews()[0]->IsIn<game::BoostViewVisibleState>());
}

// Runs the purchase in the world once for each way an advert can end. The truck never moves: a
// spot is placed right under it, so the boost comes to the truck.
TEST(BoostViews, WorldBoostIsDrivenIntoAndBought) {
    struct Case {
        money_test::FakeAds::Answer answer;
        // Still pending only for Nothing, where neither callback ever comes. A reward and a
        // failure both settle the request.
        bool bought, pendingAfter;
    };
    for (Case c :
         {Case{money_test::FakeAds::Answer::Reward, true, false}, Case{money_test::FakeAds::Answer::Nothing, false, true},
          Case{money_test::FakeAds::Answer::Fail, false, false}}) {
        ViewRig rig;
        rig.ads.answer = c.answer;
        engine::GameObject& o = rig.world.CreateObject("WorldBoosts");
        auto& boosts = o.AddComponent<game::LocationBoostViewController>();
        engine::Vec3 truck = rig.player->Instance()->transform().Position();
        // The two spots lie 60 units apart, so the 1 unit distance test below tells without doubt
        // which view is under the truck.
        boosts.Configure(30, {truck, truck + engine::Vec3(60, 0, 0)}, {PurchaseId::BOOST_GOLD});
        game::LocationBoostView::Services s;
        s.purchaseController = rig.controller.get();
        s.player = rig.player;
        s.buttonParent = &rig.world.CreateObject("Hud").transform();
        boosts.Initialize(s);
        rig.controller->Initialize();
        rig.Run(1);
        auto views = boosts.Views();
        ASSERT_EQ(views.size(), 1u);
        game::LocationBoostView* onTruck = nullptr;
        for (auto* v : views)
            if (glm::length(v->transform().Position() - truck) < 1) onTruck = v;
        if (!onTruck) {  // the first spot drawn was the far one: the next one lands under the truck
            rig.Run(30);
            // Views() is asked again, as the list taken earlier does not hold the view that has
            // appeared since.
            for (auto* v : boosts.Views())
                if (glm::length(v->transform().Position() - truck) < 1) onTruck = v;
        }
        ASSERT_NE(onTruck, nullptr);
        // Gives the view time to notice the truck and the button time to grow past half its size.
        rig.Run(0.5);
        EXPECT_TRUE(onTruck->Active());
        EXPECT_GT(onTruck->ActionButton()->transform().LocalScale().x, 0.5f);
        onTruck->ActionButton()->onClick.Invoke();
        EXPECT_EQ(onTruck->IsRequestPending(), c.pendingAfter);
        // Lets a bought view leave the world before the views under the truck are counted.
        rig.Run(1);
        EXPECT_DOUBLE_EQ(rig.resources.GetResourceAmount(game::GameResourcesType::GOLD), c.bought ? 5 : 0);
        std::size_t underTruck = 0;
        for (auto* v : boosts.Views()) underTruck += glm::length(v->transform().Position() - truck) < 1;
        EXPECT_EQ(underTruck, c.bought ? 0u : 1u);  // bought: gone, and its spot is free again
        int free = 0;
        for (auto& p : boosts.SpawnPositions()) free += p.IsFree;
        EXPECT_EQ(free, c.bought ? 1 : 0);
    }
}
