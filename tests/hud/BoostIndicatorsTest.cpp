// The boost panel of the HUD over the real purchases: one indicator per running boost that asks
// for one, counting its time down, freed when the boost ends and reused by the next.
#include "monetization/MonetizationTestSupport.h"

#include "boot/BootComponents.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/SceneDocument.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/BonusIndicatorsController.h"
#include "hud/BoostIndicator.h"
#include "monetization/PurchaseHandler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace game;

namespace {

// The text is bare objects without enclosing brackets, so the code that parses it must supply
// them. The tests lean on the differences: 120 and 30 seconds let one boost run out while the
// other still counts, and the gold entry has neither a duration nor NeedToShowIndicator.
constexpr const char* Boosts = R"(
    {"ID": "BOOST_EXP", "Sku": "exp", "PriceType": "NONE", "Price": 0, "TimeBeforeWithdraw": 120,
     "NeedToShowIndicator": true, "NeedToRestoreInNewSession": true,
     "Content": [{"Kind": "BonusPurchase", "Type": "EXP_MOD", "CalculationMethod": "MULTIPLY", "BonusValue": 1.0}]},
    {"ID": "BOOST_X2_MONEY_INCOME", "Sku": "x2", "PriceType": "NONE", "Price": 0, "TimeBeforeWithdraw": 30,
     "NeedToShowIndicator": true,
     "Content": [{"Kind": "BonusPurchase", "Type": "MONEY_MOD", "CalculationMethod": "MULTIPLY", "BonusValue": 1.0}]},
    {"ID": "BOOST_GOLD", "Sku": "gold", "PriceType": "NONE", "Price": 0,
     "Content": [{"Kind": "ResourcePurchase", "ResourceType": "GOLD", "Amount": 5}]})";

// Members are built in order and destroyed in reverse. The handler is made from the purchase
// controller and the world, so both stand before it. The panel is borrowed from an object in the
// world and stays null until Open.
struct PanelRig {
    money_test::PurchaseRig purchases{Boosts};
    engine::World world;
    engine::ComponentRegistry registry;
    std::unique_ptr<PurchaseHandler> handler;
    BonusIndicatorsController* panel = nullptr;

    PanelRig() {
        world.SetClock(purchases.clock);
        RegisterBootComponents(registry);
        PurchaseHandler::Services s;
        s.resources = &purchases.resources;
        s.experience = &purchases.experience;
        handler = std::make_unique<PurchaseHandler>(*purchases.controller, world, s);
    }
    // Separate from the constructor, so a test can buy before or after the panel exists.
    void Open() {
        engine::GameObject& canvas = world.CreateObject("HudCanvas");
        canvas.AddComponent<engine::RectTransform>().SetAnchors({0, 0}, {1, 1});
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& o = world.CreateObject("BoostsPanel", &canvas.transform());
        o.AddComponent<engine::RectTransform>();
        panel = &o.AddComponent<BonusIndicatorsController>();
        const std::string file = "ui/hud/boost_indicator.json";
        std::ifstream in(std::filesystem::path(JH_SOURCE_DIR) / "assets" / file);
        auto doc = std::make_shared<nlohmann::json>(nlohmann::json::parse(in));
        // The template may be called after Open has returned, so it shares ownership of the parsed
        // JSON. It also captures the rig's address, so the rig must stay where it is.
        panel->SetTemplate([this, doc, file](engine::Transform* parent) {
            std::vector<std::string> problems;
            engine::GameObject* made = engine::SceneDocument::BuildPrefab(world, registry, *doc, file, parent, nullptr, problems);
            EXPECT_TRUE(problems.empty()) << problems.front();
            return made;
        });
        panel->Initialize(*handler, purchases.controller.get());
    }
    // Rounds to whole frames at 60 a second: 0.1 gives 6 and 31 gives 1860. The added 0.5 keeps a
    // product just under a whole number from losing a frame.
    void Run(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) {
            // The clock moves first, so the frame that follows already sees the new time.
            purchases.clock.AdvanceSeconds(1.0 / 60);
            world.Frame(1.0 / 60);
        }
    }
    std::string TimerOf(int i) {
        return panel->Pool().at(i)->transform().Find("Timer")->gameObject().GetComponent<engine::Text>()->GetText();
    }
};

}  // namespace

TEST(BoostIndicators, EachRunningBoostGetsOneThatCountsDownAndIsReusedWhenItEnds) {
    PanelRig rig;
    rig.Open();
    rig.purchases.controller->TryBuy(PurchaseId::BOOST_GOLD);  // no indicator asked for
    EXPECT_EQ(rig.panel->ShownCount(), 0);
    rig.purchases.controller->TryBuy(PurchaseId::BOOST_EXP);
    rig.purchases.controller->TryBuy(PurchaseId::BOOST_X2_MONEY_INCOME);
    // This leaves 119.5 and 29.5 seconds, yet the labels still read 02:00 and 00:30 because a
    // started second is rounded up.
    rig.Run(0.5);
    ASSERT_EQ(rig.panel->ShownCount(), 2);
    EXPECT_EQ(rig.TimerOf(0), "02:00");
    EXPECT_EQ(rig.TimerOf(1), "00:30");
    EXPECT_LT(
        rig.panel->Pool()[1]->gameObject().GetComponent<engine::RectTransform>()->AnchoredPosition().y,
        rig.panel->Pool()[0]->gameObject().GetComponent<engine::RectTransform>()->AnchoredPosition().y);  // stacked downwards

    rig.purchases.controller->TryBuy(PurchaseId::BOOST_EXP);  // bought again while running: still one
    rig.Run(0.1);
    EXPECT_EQ(rig.panel->ShownCount(), 2);

    rig.Run(31);  // the money boost ran out
    EXPECT_EQ(rig.panel->ShownCount(), 1);
    rig.purchases.controller->TryBuy(PurchaseId::BOOST_X2_MONEY_INCOME);
    rig.Run(0.1);
    EXPECT_EQ(rig.panel->ShownCount(), 2);
    // The pool keeps idle indicators too, so building a new one for the second purchase would make
    // this 3.
    EXPECT_EQ(rig.panel->Pool().size(), 2u);  // the freed one came back
}

TEST(BoostIndicators, ABoostRestoredBeforeThePanelStartedIsShown) {
    PanelRig rig;
    rig.purchases.controller->TryBuy(PurchaseId::BOOST_EXP);
    rig.Open();
    rig.Run(0.1);
    EXPECT_EQ(rig.panel->ShownCount(), 1);
}

// The round-up carries into the minutes: 59.2 becomes 60 and shows as 01:00. Negative time is held
// at zero, and minutes do not wrap into hours, so 6000 gives 100:00.
TEST(BoostIndicators, TimeIsShownInMinutesAndSeconds) {
    for (auto [seconds, text] : {std::pair{0.0, "00:00"}, {59.2, "01:00"}, {61.0, "01:01"}, {-3.0, "00:00"}, {6000.0, "100:00"}})
        EXPECT_EQ(BoostIndicator::Format(seconds), text) << seconds;
}
