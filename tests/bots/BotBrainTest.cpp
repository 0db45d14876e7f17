// The bot brain in the authored world: three bots playing the home area for ten game minutes
// (distinct claims, the state order, sales that never pay the player), a dead bot's claim, a full
// bot going straight to the exchanger, and the tutorial's manual control.
#include "bots/BotsTestSupport.h"

#include "bots/BotBrainCollectingState.h"
#include "bots/BotBrainDeathState.h"
#include "bots/BotBrainFindTrashState.h"
#include "bots/BotBrainFullStorageState.h"
#include "bots/BotBrainGoToTrashState.h"
#include "bots/BotBrainManualControlState.h"
#include "bots/BotClaimedUnits.h"
#include "trash/CompositeSpawnerUnit.h"
#include "world/ExchangerInteractiveObject.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using namespace game;
using namespace bots_test;

namespace {

TEST(BotBrainTest, ThreeBotsPlayTheHomeAreaForTenMinutesSellingLoadsWithoutPayingThePlayer) {
    BotsGame g(3);
    const double money = g.resources.GetResourceAmount(GameResourcesType::MONEY);
    g.Start();
    ASSERT_EQ(g.spawner->GetBots().size(), 3u);
    // Every switch the brain may make (the death and manual ones are not expected here).
    const std::set<std::pair<std::string, std::string>> allowed = {
        {"BotBrainFindTrashState", "BotBrainGoToTrashState"},   {"BotBrainGoToTrashState", "BotBrainCollectingState"},
        {"BotBrainGoToTrashState", "BotBrainFindTrashState"},   {"BotBrainGoToTrashState", "BotBrainFullStorageState"},
        {"BotBrainCollectingState", "BotBrainFindTrashState"},  {"BotBrainCollectingState", "BotBrainFullStorageState"},
        {"BotBrainFullStorageState", "BotBrainFindTrashState"},
    };
    std::map<TruckBot*, std::vector<std::string>> history;
    std::vector<engine::ScopedConnection> watch;
    for (TruckBot* bot : g.spawner->GetBots()) {
        history[bot].push_back(bot->StateName());
        watch.push_back(
            bot->Brain().StateChanged.Connect([bot, &history] { history[bot].push_back(bot->Brain().CurrentState().Name()); }));
    }
    // A bot's sale shows the pieces it held and what they were worth (the player is not paid).
    std::vector<std::pair<TrashSoldEventArgs, std::int64_t>> botSales;  // the sale, the pieces just unloaded
    std::map<TruckBot*, std::int64_t> held;
    std::int64_t unloaded = -1;
    for (TruckBot* bot : g.spawner->GetBots()) {
        watch.push_back(bot->Storage().Replenished.Connect([bot, &held] { held[bot] = bot->Storage().OccupiedVolume(); }));
        watch.push_back(
            bot->Storage().StorageUnloaded.Connect([bot, &held, &unloaded] { unloaded = std::exchange(held[bot], 0); }));
    }
    if (auto* exchanger = g.world.FindObjectOfType<ExchangerInteractiveObject>())
        watch.push_back(exchanger->TrashSold.Connect([&botSales, &unloaded](const TrashSoldEventArgs& sale) {
            if (!sale.ByPlayer) botSales.emplace_back(sale, std::exchange(unloaded, -1));
        }));
    int sharedClaims = 0;
    for (int second = 0; second < 600; ++second) {
        g.Seconds(1);
        std::set<const CompositeSpawnerUnit*> chased;
        for (TruckBot* bot : g.spawner->GetBots()) {
            if (!bot->Brain().IsIn<BotBrainGoToTrashState>() && !bot->Brain().IsIn<BotBrainCollectingState>()) continue;
            if (!chased.insert(bot->Brain().Buffer().TargetUnit).second) ++sharedClaims;
        }
    }
    EXPECT_EQ(sharedClaims, 0) << "two bots chased one unit";
    EXPECT_GE(g.spawner->LoadsSold(), 3);
    EXPECT_EQ(g.resources.GetResourceAmount(GameResourcesType::MONEY), money) << "a bot's sale paid the player";
    EXPECT_FALSE(botSales.empty());
    for (const auto& [sale, pieces] : botSales) {
        if (pieces >= 0) {  // -1: a bot spawned later, not watched
            EXPECT_EQ(sale.TrashCount, pieces);
        }
        EXPECT_GE(sale.TrashCount, 1);
        EXPECT_GT(sale.Money, 0);
    }
    bool fullCycle = false;
    for (auto& [bot, states] : history) {
        for (std::size_t i = 1; i < states.size(); ++i)
            EXPECT_TRUE(allowed.count({states[i - 1], states[i]})) << states[i - 1] << " -> " << states[i];
        // search, drive, collect ... full, to the exchanger and unloaded, search again
        std::string seq;
        for (auto& s : states) seq += s + ";";
        if (seq.find("BotBrainFindTrashState;BotBrainGoToTrashState;BotBrainCollectingState;") != std::string::npos &&
            seq.find("BotBrainFullStorageState;BotBrainFindTrashState;") != std::string::npos)
            fullCycle = true;
    }
    EXPECT_TRUE(fullCycle);
}

TEST(BotBrainTest, ADeadBotLetsGoOfItsUnitAndAFullBotHeadsStraightForTheExchanger) {
    BotsGame g(1);
    g.Start();
    TruckBot& bot = *g.spawner->GetBots()[0];
    for (int i = 0; i < 60 * 20 && !bot.Brain().IsIn<BotBrainGoToTrashState>(); ++i) g.Seconds(1.0 / 60);
    ASSERT_TRUE(bot.Brain().IsIn<BotBrainGoToTrashState>());
    const CompositeSpawnerUnit* claimed = bot.Brain().Buffer().TargetUnit;
    ASSERT_NE(claimed, nullptr);
    // The claims are shared by the spawner's bots; a second bot sees the unit taken.
    TruckBot* other = nullptr;
    g.RaiseToLevel(2);
    other = g.spawner->GetBots()[1];
    while (bot.Health().CurrentHealth() > 0) {
        bot.Health().ApplyDamage(1);
        g.clock.AdvanceSeconds(1);
    }
    EXPECT_TRUE(bot.Brain().IsIn<BotBrainDeathState>());
    EXPECT_EQ(other->Brain().Buffer().ClaimedUnits->IsClaimed(claimed), false);

    // A bot whose hold is full when it sets off for an item goes to the exchanger instead.
    g.Fill(*other, g.config.TruckBot.StorageVolume);
    for (int i = 0; i < 60 * 20 && !other->Brain().IsIn<BotBrainFullStorageState>(); ++i) g.Seconds(1.0 / 60);
    EXPECT_TRUE(other->Brain().IsIn<BotBrainFullStorageState>());
    for (int i = 0; i < 60 * 90 && other->Storage().OccupiedVolume() > 0; ++i) g.Seconds(1.0 / 60);
    EXPECT_EQ(other->Storage().OccupiedVolume(), 0) << "never emptied at the exchanger";
    g.Seconds(4.5);  // the rest after unloading: 0 to 4 whole seconds
    EXPECT_FALSE(other->Brain().IsIn<BotBrainFullStorageState>());
}

TEST(BotBrainTest, ManualControlFollowsTheTargetUntilCloseThenCallsBackOnce) {
    BotsGame g(1);
    g.Start();
    TruckBot& bot = *g.spawner->GetBots()[0];
    bot.Brain().SetManualControl(true);
    ASSERT_TRUE(bot.Brain().IsIn<BotBrainManualControlState>());
    int calls = 0;
    bot.Brain().SetDestination(&g.player->Instance()->transform(), 8, [&] { ++calls; });
    for (int i = 0; i < 60 * 40 && calls == 0; ++i) g.Seconds(1.0 / 60);
    EXPECT_EQ(calls, 1);
    EXPECT_LT(engine::Distance(bot.transform().Position(), g.player->Instance()->transform().Position()), 8.5f);
    g.Seconds(3);
    EXPECT_EQ(calls, 1);
    bot.Brain().SetManualControl(false);
    EXPECT_TRUE(bot.Brain().IsIn<BotBrainFindTrashState>());

    // Hidden on the way to an item and shown again, it drives on to the same item.
    for (int i = 0; i < 60 * 20 && !bot.Brain().IsIn<BotBrainGoToTrashState>(); ++i) g.Seconds(1.0 / 60);
    ASSERT_TRUE(bot.Brain().IsIn<BotBrainGoToTrashState>());
    Trash* item = bot.Brain().Buffer().TargetTrash;
    g.spawner->SetActive(false);
    g.Seconds(1);
    g.spawner->SetActive(true);
    EXPECT_TRUE(bot.Brain().IsIn<BotBrainGoToTrashState>());
    EXPECT_EQ(bot.Brain().Buffer().TargetTrash, item);
}

}  // namespace
