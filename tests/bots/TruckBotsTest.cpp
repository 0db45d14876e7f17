// Truck bots in the authored world: how many there are by level, their numbers through deaths,
// respawns and level changes, hiding, the frozen-bots boost, rams, health and the explosion.
#include "bots/BotsTestSupport.h"

#include "bots/BotBrainDeathState.h"
#include "bots/BotFakeMovementCore.h"
#include "bots/BotHealthBar.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "trash/Trash.h"
#include "truck/MovementCoreAgent.h"

#include <gtest/gtest.h>

using namespace game;
using namespace bots_test;

namespace {

// Takes health away point by point, moving the clock a second after each, since hits that follow
// too closely may not count. No frame is run, so the explosion and the removal from the spawner's
// list are still to come when this returns; callers follow it with Seconds.
void Kill(BotsGame& g, TruckBot& bot) {
    while (bot.Health().CurrentHealth() > 0) {
        bot.Health().ApplyDamage(1);
        g.clock.AdvanceSeconds(1.0);
    }
}

TEST(TruckBotsTest, OneBotPerLevelUpToThreeAndARespawnKeepsTheNumbersUnique) {
    BotsGame g(1);
    g.Start();
    EXPECT_EQ(g.Ids(), (std::vector<int>{0}));
    g.RaiseToLevel(2);
    EXPECT_EQ(g.Ids(), (std::vector<int>{0, 1}));
    g.RaiseToLevel(3);
    EXPECT_EQ(g.Ids(), (std::vector<int>{0, 1, 2}));

    // Bot 1 dies; while it waits to come back a level change must neither add a fourth bot nor
    // hand out its number twice.
    TruckBot* second = g.spawner->GetBots()[1];
    Kill(g, *second);
    g.Seconds(1.0);  // the shrink of the explosion
    EXPECT_EQ(g.Ids(), (std::vector<int>{0, 2}));
    // The waiting bot has to count towards the limit; otherwise the level change below would see
    // two bots and make a third, and the respawn would then bring a fourth.
    EXPECT_EQ(g.spawner->PendingRespawns(), 1);
    g.RaiseToLevel(4);
    EXPECT_EQ(g.Ids(), (std::vector<int>{0, 2}));
    g.Seconds(g.config.Spawner.RespawnDelay + 0.5);
    EXPECT_EQ(g.Ids(), (std::vector<int>{0, 1, 2}));
    // The respawned bot is the last in the list although its number is 1. It must start anew, with
    // full health and an empty hold.
    TruckBot* back = g.spawner->GetBots().back();
    EXPECT_EQ(back->Health().CurrentHealth(), back->Health().MaxHealth());
    EXPECT_EQ(back->Storage().OccupiedVolume(), 0);
    g.RaiseToLevel(6);
    EXPECT_EQ(g.Ids(), (std::vector<int>{0, 1, 2}));
    // Only the death adds to the count; the level changes before and after it leave it alone.
    EXPECT_EQ(g.spawner->Kills(), 1);
}

// The spawner's cap and the bar's colours are the world's tuning (bots.json), read as they apply.
TEST(TruckBotsTest, TheWorldsTuningCapsTheBotsAndColoursTheirBars) {
    BotsGame g(1);
    // A reference to the world's own tuning, so the changes below reach the spawner and the bars.
    // They are made before Start, while no bot exists.
    BotsTuning& tuning = BotsTuning::Of(g.world);
    tuning.Spawner.MaxBots = 2;
    tuning.HealthBar.Low = {0, 0, 1, 1};
    g.Start();
    g.RaiseToLevel(3);
    // Level 3 would give three bots, numbered 0 to 2; the cap of two leaves out the last.
    EXPECT_EQ(g.Ids(), (std::vector<int>{0, 1}));

    TruckBot& bot = *g.spawner->GetBots()[0];
    engine::MeshRenderer* fill = nullptr;
    for (engine::MeshRenderer* r : bot.gameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
        if (r->gameObject().Name() == "Fill") fill = r;
    ASSERT_NE(fill, nullptr);
    EXPECT_TRUE(fill->GetMaterial().GetColor() == tuning.HealthBar.Fill);
    // Three of five points go, which leaves 2/5. That is low enough for the bar to change colour,
    // while 3/5 is not, as the test of health and death shows.
    for (int hit = 0; hit < 3; ++hit) {
        bot.Health().ApplyDamage(1);
        g.clock.AdvanceSeconds(1);
    }
    EXPECT_TRUE(fill->GetMaterial().GetColor() == (engine::Color{0, 0, 1, 1}));
}

TEST(TruckBotsTest, BotsMadeWhileHiddenStayHiddenUntilShown) {
    BotsGame g(1);
    g.Start();
    g.spawner->SetActive(false);  // the tutorial hides them
    // Asks the spawner for its bots on each call, because level changes and respawns alter the
    // list. It is also true for an empty list, so the size is checked separately.
    auto hidden = [&] {
        for (auto* b : g.spawner->GetBots())
            if (b->gameObject().ActiveSelf()) return false;
        return true;
    };
    ASSERT_EQ(g.spawner->GetBots().size(), 1u);
    EXPECT_TRUE(hidden());
    EXPECT_FALSE(g.spawner->GetBots()[0]->Brain().IsActive());
    g.RaiseToLevel(2);  // a level change
    ASSERT_EQ(g.spawner->GetBots().size(), 2u);
    EXPECT_TRUE(hidden());
    Kill(g, *g.spawner->GetBots()[0]);  // a hidden bot hit by a hazard respawns hidden too
    // One second for the dead bot to shrink away, then the full delay, so the replacement is made
    // while the bots are still hidden.
    g.Seconds(1.0 + g.config.Spawner.RespawnDelay);
    EXPECT_TRUE(hidden());

    g.spawner->SetActive(true);
    // Two again, so the killed bot did come back during the hiding and the check before it was not
    // passed by an absent one.
    ASSERT_EQ(g.spawner->GetBots().size(), 2u);
    for (auto* b : g.spawner->GetBots()) {
        EXPECT_TRUE(b->gameObject().ActiveSelf());
        EXPECT_TRUE(b->Brain().IsActive());
    }
}

TEST(TruckBotsTest, TheFrozenBoostHoldsBotsMadeDuringItAndReleasesThemAtTheirRealSpeed) {
    BotsGame g(1);
    g.Start();
    const float full = g.config.TruckBot.AgentSpeed;
    auto speedOf = [](TruckBot* b) { return b->gameObject().GetComponent<engine::NavMeshAgent>()->Speed(); };
    g.spawner->FreezeBots();
    EXPECT_EQ(speedOf(g.spawner->GetBots()[0]), 0.0f);
    g.RaiseToLevel(2);  // a bot appears while the boost runs
    ASSERT_EQ(g.spawner->GetBots().size(), 2u);
    // Made after FreezeBots had already gone through the existing bots, so the freeze has to be
    // applied to it on creation as well.
    TruckBot* late = g.spawner->GetBots()[1];
    EXPECT_EQ(speedOf(late), 0.0f);
    EXPECT_TRUE(late->Brain().IsMovementStopped());
    g.spawner->UnfreezeBots();
    EXPECT_FLOAT_EQ(speedOf(g.spawner->GetBots()[0]), full);
    EXPECT_FLOAT_EQ(speedOf(late), full);

    // A bot hit while frozen comes back at the speed its health allows.
    g.spawner->FreezeBots();
    // Changes the speed the bot is entitled to while it stands at zero. Unfreezing must work it
    // out from the health of that moment: with 4 of 5 points left it is 4/5 of full, where a speed
    // remembered from before the freeze would be wrong.
    late->Health().ApplyDamage(1);
    g.spawner->UnfreezeBots();
    EXPECT_FLOAT_EQ(speedOf(late), full * 4 / 5);
}

TEST(TruckBotsTest, ARamDropsOneItemOnlyThePlayerMayTakeAndCostsOneHealthPoint) {
    BotsGame g(1);
    g.Start();
    TruckBot& bot = *g.spawner->GetBots()[0];
    g.Fill(bot, 3);
    // Finds items that wait to be collected but are barred to bots. The authored world may hold
    // such pieces already, so the test compares the count before and after the ram rather than
    // expecting exactly one.
    auto dropped = [&] {
        std::vector<Trash*> out;
        for (Trash* t : g.world.FindObjectsOfType<Trash>())
            if (t->CurrentState() == TrashStateKind::AwaitingCollectTrashState && !t->CanCollectByLayer(CollectingLayer::BOT))
                out.push_back(t);
        return out;
    };
    const std::size_t before = dropped().size();

    bot.OnCollisionEnter(g.Ram());
    EXPECT_EQ(bot.Storage().OccupiedVolume(), 2);
    EXPECT_EQ(bot.Health().CurrentHealth(), bot.Health().MaxHealth() - 1);
    auto free = dropped();
    ASSERT_EQ(free.size(), before + 1);
    EXPECT_TRUE(free.back()->CanCollectByLayer(CollectingLayer::PLAYER));

    struct Case {
        double after;  // seconds since the last accepted ram
        int items, health;
    };
    // Within a second nothing; within five seconds damage but no drop; after five both again.
    const Case cases[] = {{0.5, 2, 4}, {1.0, 2, 3}, {1.5, 2, 2}, {3.0, 1, 1}};
    for (const Case& c : cases) {
        g.clock.AdvanceSeconds(c.after);
        bot.OnCollisionEnter(g.Ram());
        EXPECT_EQ(bot.Storage().OccupiedVolume(), c.items) << "after " << c.after;
        EXPECT_EQ(bot.Health().CurrentHealth(), c.health) << "after " << c.after;
    }
    // Counts the rams reported, not those that hurt: the first one and the four cases, including
    // the one at 0.5 s that cost nothing.
    EXPECT_EQ(g.spawner->Rams(), 5);

    // Anything but the player's truck bumping the bot is no ram.
    engine::Collision other = g.Ram();
    auto& rock = g.world.CreateObject("Rock");
    // The same contact with another collider, so the only thing that can make the bot ignore it is
    // who did the bumping.
    other.collider = &rock.AddComponent<engine::BoxCollider>();
    // Past the one second in which a ram is ignored, so the unchanged health cannot be put down to
    // the cooldown.
    g.clock.AdvanceSeconds(2);
    bot.OnCollisionEnter(other);
    EXPECT_EQ(bot.Health().CurrentHealth(), 1);
}

TEST(TruckBotsTest, HealthSlowsTheBotTurnsTheBarRedAndDeathExplodesIntoARespawn) {
    BotsGame g(1);
    g.Start();
    TruckBot& bot = *g.spawner->GetBots()[0];
    auto* agent = bot.gameObject().GetComponent<engine::NavMeshAgent>();
    auto* bar = bot.gameObject().GetComponentInChildren<BotHealthBar>();
    ASSERT_NE(bar, nullptr);
    const float full = agent->Speed();
    bot.Health().ApplyDamage(2);
    g.clock.AdvanceSeconds(1);
    // Speed follows the share of health left: 3 of 5 points give 3/5 of the full speed.
    EXPECT_FLOAT_EQ(agent->Speed(), full * 3 / 5);
    EXPECT_FALSE(bar->IsRed());
    bot.Health().ApplyDamage(1);
    g.clock.AdvanceSeconds(1);
    EXPECT_TRUE(bar->IsRed());
    // The clock was moved alone until now. The slider needs frames to travel to its new value, 2/5
    // or 0.4, while the colour had already changed without any.
    g.Seconds(1.0);
    EXPECT_NEAR(bar->SliderValue(), 0.4f, 0.01f);

    // Copied while the bot still exists, to compare with its replacement's number at the end.
    const int id = bot.Id();
    Kill(g, bot);
    // Still valid after the kill: the bot leaves the list only once frames have run for the
    // shrink.
    EXPECT_TRUE(bot.Brain().IsIn<BotBrainDeathState>());
    EXPECT_NE(g.world.FindObjectOfType<engine::ParticleSystem>(), nullptr);  // the explosion
    g.Seconds(1.0);
    EXPECT_TRUE(g.spawner->GetBots().empty());
    // Checks the delay from both sides. Together with the second before it, this reaches one
    // second short of the delay after the death, when no bot may be back yet; two more seconds go
    // one second past it.
    g.Seconds(g.config.Spawner.RespawnDelay - 2.0);
    EXPECT_TRUE(g.spawner->GetBots().empty());
    g.Seconds(2.0);
    ASSERT_EQ(g.spawner->GetBots().size(), 1u);
    EXPECT_EQ(g.spawner->GetBots()[0]->Id(), id);
}

TEST(TruckBotsTest, ABotCollectsEveryItemInItsFixedTimeAndNeverTakesThePlayersOwnPieces) {
    BotsGame g(1);
    const TrashModelPair* light = g.catalog.FindPair("pair_polygon_s1_1");
    ASSERT_NE(light, nullptr);
    TrashConfig heavy = *light->Config;
    // Ten times the resistance with the same model, so if collecting time depended on resistance
    // the second item would still be unfinished when it is checked.
    heavy.CollectionResistance = light->Config->CollectionResistance * 10;
    TrashModelPair heavyPair{"heavy", &heavy, light->ModelRef};

    // Built and initialized by hand, without starting the spawner, so no other bot can take the
    // items.
    auto& root = g.world.Instantiate("Bot", [&](engine::GameObject& r) { BuildTruckBot(r, g.config.TruckBot); });
    TruckBot& bot = *root.GetComponent<TruckBot>();
    root.transform().SetPosition({-40, 0, 40});
    bot.Initialize(*g.installer->Locations(), {-40, 0, 40}, 0, g.player, g.installer->TrashPool(), nullptr, nullptr);
    // With the brain stopped the bot stays where it is, and the items placed beside it remain
    // within its reach.
    bot.Brain().Stop();  // only the collector is under test
    g.Seconds(0.1);
    const float seconds = g.config.TruckBot.TrashCollectingSpeed;
    for (const TrashModelPair* pair : std::vector<const TrashModelPair*>{light, &heavyPair}) {
        Trash& t = g.installer->TrashPool().NewTrash(pair->ModelRef, nullptr);
        t.Setup(*pair);
        t.transform().SetPosition({-40, 0, 41});
        // Looks 0.2 s before the fixed time, when the item must still be in progress, and then 0.3
        // s after it, when it must be done. Neither a quicker nor a much slower collection passes.
        g.Seconds(seconds - 0.2);
        EXPECT_EQ(t.CurrentState(), TrashStateKind::CollectingTrashState) << pair->Name;
        g.Seconds(0.5);
        EXPECT_EQ(t.CurrentState(), TrashStateKind::AwaitingSetupTrashState) << pair->Name;
    }
    // Each item adds one to the volume, the heavy one too.
    EXPECT_EQ(bot.Storage().OccupiedVolume(), 2);

    Trash& own = g.installer->TrashPool().NewTrash(light->ModelRef, nullptr);
    // The layer is taken away before Setup makes the piece collectable, so the bot's collector has
    // no moment in which it could start on it.
    own.RemoveCollectingLayer(CollectingLayer::BOT);  // a dropped, bonus, quest or one-off piece
    own.Setup(*light);
    own.transform().SetPosition({-40, 0, 40.5f});
    // Three times what a collection takes, with the piece closer than the two that were collected,
    // so it is left alone because of its layer and not for want of time or reach.
    g.Seconds(seconds * 3);
    EXPECT_EQ(own.CurrentState(), TrashStateKind::AwaitingCollectTrashState);
}

}  // namespace

namespace {

// Uses an empty world with no mesh and no path, so the agent moves nothing by itself and the test
// decides how far the body goes before each step.
TEST(TruckBotsTest, TheMovementCoreReportsWhatTheAgentDid) {
    engine::World world;
    auto& o = world.CreateObject("Bot");
    auto& agent = o.AddComponent<engine::NavMeshAgent>();
    auto& body = o.AddComponent<MovementCoreAgent>();
    BotFakeMovementCore core(agent, o.transform(), 10.0f);
    core.SetAgent(body);
    body.Initialize(core);
    std::vector<std::string> events;
    float normalized = 0;
    auto a = core.MoveStarted.Connect([&] { events.push_back("started"); });
    auto b = core.MoveStopped.Connect([&] { events.push_back("stopped"); });
    auto c = core.Moving.Connect([&](const MovingEventArgs& e) {
        events.push_back("moving");
        normalized = e.NormalizedSpeed;
    });
    const float dt = body.FixedDeltaTime();
    // The first step reports nothing, the second started, the third moving, the fourth stopped and
    // the fifth nothing again. The step that starts the motion does not report moving as well,
    // which is why moving appears once for two steps of 0.1.
    const float steps[] = {0, 0.1f, 0.1f, 0, 0};  // metres moved before each physics step
    for (float step : steps) {
        o.transform().SetPosition(o.transform().Position() + engine::Vec3(0, 0, step));
        core.DoMove();
    }
    EXPECT_EQ(events, (std::vector<std::string>{"started", "moving", "stopped"}));
    // The distance over the step's duration gives the speed, which is divided by the core's top
    // speed of 10. With a step of 0.02 s, for example, 0.1 m would be 5 m/s, or 0.5.
    EXPECT_NEAR(normalized, 0.1f / dt / 10.0f, 1e-4f);
    EXPECT_EQ(core.CurrentSpeed(), 0.0f);
    EXPECT_EQ(core.TargetRotationAngle(), 0.0f);  // no path: straight ahead
}

}  // namespace

TEST(TruckBotsTest, ABotWaitsWhileThePlayersTruckStandsInItsWayAndGoesOnOnceItIsClear) {
    BotsGame g(1);
    g.Start();
    // Moves the player's truck well aside first, so that the bot can get under way with nothing to
    // give way to.
    const engine::Vec3 away = g.player->Instance()->transform().Position() + engine::Vec3(-30, 0, -30);
    g.player->GetMovementCore().ForceMove(away, engine::QuatIdentity());
    g.Seconds(3.0);
    TruckBot* bot = g.spawner->GetBots().at(0);
    auto* agent = bot->gameObject().GetComponent<engine::NavMeshAgent>();
    engine::Vec3 heading = agent->Velocity();
    heading.y = 0;
    // Ends the test if the bot is barely moving, as its heading would then be no use for placing
    // the truck ahead of it.
    ASSERT_GT(engine::Magnitude(heading), 1.0f) << "the bot should be under way";
    EXPECT_FALSE(bot->IsGivingWay());

    // The player's truck pulls up just ahead of it.
    const engine::Vec3 ahead = bot->transform().Position() + engine::Normalized(heading) * 7.0f;
    g.player->GetMovementCore().ForceMove(ahead, engine::QuatIdentity());
    g.Seconds(0.2);
    EXPECT_TRUE(bot->IsGivingWay());
    // Taken once the bot is already giving way, so the 1.5 units allowed below cover only its
    // coming to a stop.
    const engine::Vec3 held = bot->transform().Position();
    g.Seconds(1.5);
    engine::Vec3 gap = g.player->Instance()->transform().Position() - bot->transform().Position();
    // Height is dropped, so a difference in how high the two trucks sit cannot pass for distance
    // between them.
    gap.y = 0;
    EXPECT_GT(engine::Magnitude(gap), 3.0f) << "the bot never drives into the player's truck";
    EXPECT_LT(engine::Magnitude(bot->transform().Position() - held), 1.5f);

    // Out of its way: the bot drives on.
    g.player->GetMovementCore().ForceMove(away, engine::QuatIdentity());
    g.Seconds(0.5);
    EXPECT_FALSE(bot->IsGivingWay());
    // Giving way has to end with the agent released too; a bot that cleared only its own flag
    // would stay where it stopped.
    EXPECT_FALSE(agent->IsStopped());
}
