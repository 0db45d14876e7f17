/*
 * Checks what purchases do to the game, how long that lasts and what survives a restart.
 * HandlerRig buys through a real controller, whose purchases the handler turns into modifiers,
 * skins, frozen bots or sales, and counts each application and withdrawal. Start() can be called
 * again to replace controller and handler over the same store, which is how a new session is
 * imitated. The resource service stays the same throughout, so a restart test has to clear its
 * modifiers itself.
 */
#include "monetization/MonetizationTestSupport.h"

#include "bots/IBotsFreezeService.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "monetization/Purchase.h"
#include "monetization/PurchaseHandler.h"
#include "monetization/QuickSellButton.h"
#include "support/PlayerGame.h"
#include "trash/TrashEventArgs.h"
#include "world/HomeArea.h"

#include <gtest/gtest.h>

using game::GameResourcesType;
using game::PurchaseId;

namespace {

// Counts both calls separately, so a test can tell one freeze and one release from repeated ones.
struct FakeFreezer final : game::IBotsFreezeService {
    int frozen = 0, resumed = 0;
    void FreezeBots() override { ++frozen; }
    void UnfreezeBots() override { ++resumed; }
    bool AreBotsFrozen() const override { return frozen > resumed; }
};

// A player truck with the real purchase controller and handler over one store.
struct HandlerRig : test_support::PlayerGame {
    money_test::FakeAds ads;
    FakeFreezer freezer;
    game::PurchaseDataContainer container;
    std::unique_ptr<game::PremPurchaseController> controller;
    // Plain pointers to objects created in the base class's world. Bases are destroyed after
    // members, so the world outlives the handler that uses them.
    game::PlayerInstanceController* player = nullptr;
    game::QuickSellButton* button = nullptr;
    std::unique_ptr<game::PurchaseHandler> handler;
    int applied = 0, withdrawn = 0;
    engine::ScopedConnection a, w;

    // Player and button come before Start(), which passes both to the handler. They are made once
    // and stay through later calls to Start().
    explicit HandlerRig(const std::string& purchases) : container(money_test::Catalogue(purchases)) {
        clock.Set(money_test::Noon());
        player = &game::HomeArea::CreatePlayer(world, {0, 0, 0}, Services());
        engine::GameObject& b = world.CreateObject("QuickSell");
        button = &b.AddComponent<game::QuickSellButton>();
        button->SetSellButton(&b.AddComponent<engine::Button>());
        button->Initialize(*player, nullptr);
        world.RunFrames(1);
        Start();
    }
    // A new session over the same store (what a restart does).
    void Start() {
        // The old handler refers to the old controller, which the next line destroys, so it has to
        // go first.
        handler.reset();
        controller = std::make_unique<game::PremPurchaseController>(save, container, ads, resources, clock);
        game::PurchaseHandler::Services s;
        s.player = player;
        s.trashSellingButton = button;
        s.botsFreezer = &freezer;
        handler = std::make_unique<game::PurchaseHandler>(*controller, world, s);
        // Connected before Initialize, because purchases restored from the store are applied
        // during that call and would otherwise be missed by the counter. Assigning also replaces
        // the connection made to the previous handler.
        a = handler->PurchaseApplied.Connect([this](game::IPurchaseData&) { ++applied; });
        w = handler->PurchaseWithdrawn.Connect([this](game::IPurchaseData&) { ++withdrawn; });
        controller->Initialize();
    }
    void Run(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) {
            clock.AdvanceSeconds(1.0 / 60);
            world.Frame(1.0 / 60);
        }
    }
    // Hands the storage the event of a finished collection directly, so no truck has to drive to
    // any trash. All pieces use the same config.
    void Load(int pieces) {
        for (int i = 0; i < pieces; ++i) {
            game::TrashCollectingStoppedEventArgs e;
            e.Reason = game::ReasonStoppingCollecting::COLLECTING_COMPLETED;
            e.TrashConfig = catalog.FindConfigByType(game::TrashType::Polygon_S1_1);
            player->GetTrashStorage().ForceAddTrash(e);
        }
    }
    // The extra earned on a base of 100, without the base itself. MULTIPLY by 1.0 gives 100, ADD
    // of 5 gives 5, and the two together give 105.
    double MoneyBonus() { return resources.Modifiers().GetModifiersTotalValue(static_cast<int>(GameResourcesType::MONEY), 100); }
    game::Purchase& Get(PurchaseId id) { return *controller->FindPurchase(id); }
};

// Lasts 60 s and asks to be restored in a new session, which the restart test depends on.
const char* kX2Money =
    R"({"ID": "BOOST_X2_MONEY_INCOME", "Sku": "x2", "PriceType": "NONE", "Price": 0, "TimeBeforeWithdraw": 60,
        "NeedToRestoreInNewSession": true,
        "Content": [{"Kind": "BonusPurchase", "Type": "MONEY_MOD", "CalculationMethod": "MULTIPLY", "BonusValue": 1.0}]})";

}  // namespace

// Bought at 0 s and again at 20 s, so the end moves from 60 s to 80 s. At 79 s the boost still
// runs; at 80.5 s it has been withdrawn for the second time, the first being the re-purchase.
TEST(PurchaseHandler, TemporaryBoostRunsOutAndRebuyingRestartsItsPeriod) {
    HandlerRig rig(kX2Money);
    rig.controller->TryBuy(PurchaseId::BOOST_X2_MONEY_INCOME);
    EXPECT_DOUBLE_EQ(rig.MoneyBonus(), 100);
    EXPECT_TRUE(rig.handler->IsActive(rig.Get(PurchaseId::BOOST_X2_MONEY_INCOME)));
    rig.Run(20);
    rig.controller->TryBuy(PurchaseId::BOOST_X2_MONEY_INCOME);
    EXPECT_EQ(rig.withdrawn, 1);              // the old period ends at the re-purchase...
    EXPECT_DOUBLE_EQ(rig.MoneyBonus(), 100);  // ...and its modifier is replaced, not doubled
    rig.Run(59);
    EXPECT_EQ(rig.withdrawn, 1);
    EXPECT_GT(rig.Get(PurchaseId::BOOST_X2_MONEY_INCOME).TimeLeftToWithdrawPurchase(), 0);
    rig.Run(1.5);
    EXPECT_EQ(rig.withdrawn, 2);
    EXPECT_DOUBLE_EQ(rig.MoneyBonus(), 0);
    EXPECT_FALSE(rig.handler->IsActive(rig.Get(PurchaseId::BOOST_X2_MONEY_INCOME)));
}

// The clock goes on while the world's time scale is 0. The end must therefore be judged by the
// clock: a countdown in scaled time would still have the full 60 s left.
TEST(PurchaseHandler, AFrozenGameDoesNotStretchABoostPastItsEndTime) {
    HandlerRig rig(kX2Money);
    rig.controller->TryBuy(PurchaseId::BOOST_X2_MONEY_INCOME);
    rig.world.SetTimeScale(0);  // an advert plays for the whole period
    rig.Run(61);
    EXPECT_EQ(rig.withdrawn, 1);
    EXPECT_EQ(rig.Get(PurchaseId::BOOST_X2_MONEY_INCOME).TimeLeftToWithdrawPurchase(), 0);
    EXPECT_DOUBLE_EQ(rig.MoneyBonus(), 0);
}

// A timed boost comes back only if enough of it is left: with 3 s it is dropped, with 6 s it is
// applied again and runs out as usual. The bonus without a period returns in both cases.
TEST(PurchaseHandler, RestoreAfterARestart) {
    struct Case {
        double leftAtRestart;
        bool restored;
    };
    for (Case c : {Case{3, false}, Case{6, true}}) {
        SCOPED_TRACE(c.leftAtRestart);
        HandlerRig rig(std::string(kX2Money) + R"(,
            {"ID": "BONUS_TRASH_SELL", "Sku": "sell", "PriceType": "NONE", "Price": 0, "NeedToRestoreInNewSession": true,
             "Content": [{"Kind": "BonusPurchase", "Type": "MONEY_MOD", "CalculationMethod": "ADD", "BonusValue": 5}]})");
        rig.controller->TryBuy(PurchaseId::BONUS_TRASH_SELL);
        rig.controller->TryBuy(PurchaseId::BOOST_X2_MONEY_INCOME);
        // Stops at 57 s or 54 s of the 60 s boost.
        rig.Run(60 - c.leftAtRestart);
        rig.handler.reset();  // the session ends: its modifiers go with the services in the game
        // The rig keeps its resource service across the restart, so the old modifiers would still
        // count and hide whether the new session really applied its own.
        rig.resources.Modifiers().GetModifiersHandler(static_cast<int>(GameResourcesType::MONEY)) = game::ModifiersHandler();
        // From here on the counters describe the second session alone.
        rig.applied = rig.withdrawn = 0;
        rig.Start();
        EXPECT_EQ(rig.applied, c.restored ? 2 : 1);  // the permanent bonus is always re-applied
        EXPECT_DOUBLE_EQ(rig.MoneyBonus(), c.restored ? 105 : 5);
        // Half a second past the boost's end. Only a restored boost can be withdrawn, and in both
        // cases the permanent 5 is what remains.
        rig.Run(c.leftAtRestart + 0.5);
        EXPECT_EQ(rig.withdrawn, c.restored ? 1 : 0);
        EXPECT_DOUBLE_EQ(rig.MoneyBonus(), 5);
    }
}

// Buys one purchase for each kind of content, checks the effects together, then lets the 30 s ones
// expire and checks that each is undone. Gold and experience are granted outright and are not
// taken back.
TEST(PurchaseHandler, EachContentAppliedAndUndone) {
    HandlerRig rig(R"(
        {"ID": "BONUS_EXP", "Sku": "exp", "PriceType": "NONE", "Price": 0,
         "Content": [{"Kind": "ResourcePurchase", "ResourceType": "EXP", "Amount": 400}]},
        {"ID": "GOLD_1", "Sku": "gold", "PriceType": "NONE", "Price": 0,
         "Content": [{"Kind": "ResourcePurchase", "ResourceType": "GOLD", "Amount": 50}]},
        {"ID": "BOOST_PARALLEL_COLLECTING", "Sku": "par", "PriceType": "NONE", "Price": 0, "TimeBeforeWithdraw": 30,
         "Content": [{"Kind": "TruckUpgradeBonusPurchase", "TruckCharacteristic": "COUNT_OF_PARALLEL_COLLECTING",
                      "CalculationMethod": "ADD", "BonusValue": 2}]},
        {"ID": "SKIN_2", "Sku": "fire", "PriceType": "NONE", "Price": 0, "TimeBeforeWithdraw": 30,
         "Content": [{"Kind": "SkinPurchase", "SkinType": "FIRE"}]},
        {"ID": "BOOST_EXP", "Sku": "xexp", "PriceType": "NONE", "Price": 0, "TimeBeforeWithdraw": 30,
         "Content": [{"Kind": "BonusPurchase", "Type": "EXP_MOD", "CalculationMethod": "MULTIPLY", "BonusValue": 1.0}]},
        {"ID": "BOOST_FREEZE_BOTS", "Sku": "freeze", "PriceType": "NONE", "Price": 0, "TimeBeforeWithdraw": 30,
         "Content": [{"Kind": "FreezeBotsPurchase"}]},
        {"ID": "BOOST_QUICK_SPAWNER_CLEANING", "Sku": "clean", "PriceType": "NONE", "Price": 0,
         "Content": [{"Kind": "BonusPurchase", "Type": "INSTANT_SPAWNER_CLEANING"}]})");
    auto& chars = rig.player->TruckCharacteristicManager();
    const auto parallel = game::TruckCharacteristicType::COUNT_OF_PARALLEL_COLLECTING;
    // Read before buying, so the checks compare against the truck's own value instead of a fixed
    // number.
    const float parallelBefore = chars.GetValue(parallel, true);

    std::int64_t expGranted = 0;
    // Adds up every grant. Applying the amount once per unit would give 400 * 400 = 160000 instead
    // of 400.
    auto expSpy = rig.experience.ExperienceAppended.Connect([&](game::ExperienceAppendedData d) { expGranted += d.Amount; });
    rig.controller->TryBuy(PurchaseId::BONUS_EXP);  // once, not squared
    rig.controller->TryBuy(PurchaseId::GOLD_1);
    rig.controller->TryBuy(PurchaseId::BOOST_PARALLEL_COLLECTING);
    rig.controller->TryBuy(PurchaseId::SKIN_2);
    rig.controller->TryBuy(PurchaseId::BOOST_EXP);
    rig.controller->TryBuy(PurchaseId::BOOST_FREEZE_BOTS);
    EXPECT_NO_THROW(rig.controller->TryBuy(PurchaseId::BOOST_QUICK_SPAWNER_CLEANING));  // no spawner visited yet

    EXPECT_EQ(expGranted, 400);
    EXPECT_DOUBLE_EQ(rig.resources.GetResourceAmount(GameResourcesType::GOLD), 50);
    EXPECT_FLOAT_EQ(chars.GetValue(parallel, true), parallelBefore + 2);
    EXPECT_EQ(rig.player->ModelController().CurrentSkinType(), game::TruckSkinType::FIRE);
    // On a base of 10, MULTIPLY by 1.0 adds another 10.
    EXPECT_DOUBLE_EQ(rig.experience.Modifiers().GetModifiersTotalValue(10), 10);
    EXPECT_EQ(rig.freezer.frozen, 1);
    // The purchase counts as made even though there was no spawner to clean.
    EXPECT_EQ(rig.Get(PurchaseId::BOOST_QUICK_SPAWNER_CLEANING).PurchaseCount(), 1);

    // One second past the 30 s period shared by the timed purchases.
    rig.Run(31);
    EXPECT_FLOAT_EQ(chars.GetValue(parallel, true), parallelBefore);
    EXPECT_EQ(rig.player->ModelController().CurrentSkinType(), game::TruckSkinType::DEFAULT);
    EXPECT_DOUBLE_EQ(rig.experience.Modifiers().GetModifiersTotalValue(10), 0);
    EXPECT_EQ(rig.freezer.resumed, 1);
    // Withdrawing a bonus that is not installed is refused.
    EXPECT_THROW(rig.Get(PurchaseId::BOOST_PARALLEL_COLLECTING).WithdrawPurchase(), std::runtime_error);
}

// Covers both ways to sell from afar: the button, which stays for a period and sells on each
// press, and the single sale, which happens at the moment of purchase.
TEST(PurchaseHandler, QuickSellButtonSellsFromAnywhereWithOneSetOfHandlers) {
    HandlerRig rig(R"(
        {"ID": "BOOST_TRASH_SELL_BUTTON", "Sku": "btn", "PriceType": "NONE", "Price": 0, "TimeBeforeWithdraw": 60,
         "Content": [{"Kind": "BonusPurchase", "Type": "QUICK_SELL_BTN"}]},
        {"ID": "BOOST_QUICK_SELL_ONE_TIME", "Sku": "once", "PriceType": "NONE", "Price": 0,
         "Content": [{"Kind": "BonusPurchase", "Type": "QUICK_SELL_ONE_TIME"}]})");
    int sales = 0;
    auto spy = rig.resources.ResourceAppended.Connect([&](game::ResourceAmountChangedEventArgs e) {
        // Filters by supplier, so money from any other source does not count as a sale.
        if (e.SupplierType == game::ResourceSupplierType::HOT_BUTTON_TRASH_SELL) ++sales;
    });
    rig.controller->TryBuy(PurchaseId::BOOST_TRASH_SELL_BUTTON);
    rig.Run(5);
    // Buying again at 5 s moves the end from 60 s to 65 s and must leave the button on screen.
    rig.controller->TryBuy(PurchaseId::BOOST_TRASH_SELL_BUTTON);  // bought again while shown
    EXPECT_TRUE(rig.button->IsShown());
    rig.Load(3);
    // Taken before the press, because selling empties the storage and its worth with it.
    const double worth = rig.player->GetTrashStorage().TotalTrashCost();
    rig.button->SellButton()->onClick.Invoke();
    EXPECT_EQ(sales, 1);
    EXPECT_DOUBLE_EQ(rig.resources.GetResourceAmount(GameResourcesType::MONEY), worth);
    EXPECT_EQ(rig.player->GetTrashStorage().PiecesCount(), 0);
    rig.button->SellButton()->onClick.Invoke();  // empty storage: nothing appended
    EXPECT_EQ(sales, 1);

    rig.Load(2);
    // No press follows: the purchase itself has to sell the two pieces.
    rig.controller->TryBuy(PurchaseId::BOOST_QUICK_SELL_ONE_TIME);
    EXPECT_EQ(sales, 2);
    EXPECT_EQ(rig.player->GetTrashStorage().PiecesCount(), 0);

    // That makes 66 s in all, one past the renewed end at 65 s.
    rig.Run(61);
    EXPECT_FALSE(rig.button->IsShown());
    // Something to sell is needed here. With an empty storage the unchanged count would prove
    // nothing about the hidden button.
    rig.Load(1);
    rig.button->SellButton()->onClick.Invoke();  // hidden: the press does nothing
    EXPECT_EQ(sales, 2);
}
