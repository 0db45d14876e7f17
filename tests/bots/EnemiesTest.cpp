// Trash bots and the sci-fi boss on flat ground beside the player's truck: the chase, the hits
// and the walk back; the death clip holding back the collection's end; the boss's attack
// cooldowns, its hitbox windows and camera shakes; letting go of a wrecked truck.
#include "support/PlayerGame.h"

#include "bots/BotsConfig.h"
#include "bots/ContactDamageDealer.h"
#include "bots/EnemiesPlacement.h"
#include "bots/EnemyModels.h"
#include "bots/SciFiBoss.h"
#include "bots/TrashBotBehaviour.h"
#include "bots/TrashBotStates.h"
#include "bots/TrashSciFi.h"
#include "core/utils/ColliderEventsHandler.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterBody.h"
#include "engine/scene/GameObject.h"
#include "trash/Trash.h"
#include "truck/HealthAgent.h"
#include "truck/MovementCoreAgent.h"
#include "truck/TruckTuning.h"
#include "truck/Zorbel.h"
#include "world/HomeArea.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

// A bare world for enemies: a ground slab, the player's truck and hand-placed enemies, without the
// authored locations. Tests drive it through Seconds, which keeps the clock and the world's frames
// in step.
struct EnemiesGame : test_support::PlayerGame {
    BotsConfig config = BotsConfig::Load(ContentDir() / BotsConfig::FileName);
    PlayerInstanceController* player = nullptr;
    TrashConfig tough;  // a bot that takes long to collect, so the chase can be watched
    // Holds the address of tough, a member of the same object, so a copy of this fixture would
    // still point into the one it was copied from.
    TrashModelPair pair;

    EnemiesGame() {
        engine::Log::SetQuiet(true);
        auto& ground = world.CreateObject("Ground");
        // The slab is one unit thick, so its centre at -0.5 puts the top face at y = 0, where the
        // truck and the enemies are placed.
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.SetLayer(engine::PhysicsWorld::Of(world).Layers().NameToLayer("Ground"));
        ground.AddComponent<engine::BoxCollider>(engine::Vec3(300, 1, 300));
        player = &HomeArea::CreatePlayer(world, {0, 0, 0}, Services());
        tough = config.TrashBots.Trash;
        // Only the resistance differs from the authored trash; the name, type and the rest stay as
        // the table gives them.
        tough.CollectionResistance = 100000;
        pair = {tough.Name, &tough, "trash_bot"};
        Seconds(0.5);  // the truck settles
    }
    ~EnemiesGame() { engine::Log::SetQuiet(false); }

    Zorbel& Truck() { return *player->Instance(); }
    std::int64_t Health() { return player->GetHealthController().CurrentHealth(); }
    void MoveTruck(engine::Vec3 p) { Truck().GetMovementCoreAgent()->Teleport(p, engine::QuatIdentity()); }
    // A truck that has never moved is a still body: physics pairs it with nothing else still.
    void Nudge() { MoveTruck(Truck().transform().Position() + engine::Vec3(0, 0, 0.01f)); }
    void Seconds(double s) {
        // Rounds to whole frames, so Seconds(1.0 / 60) runs exactly one: 1 + 0.5 is cut to 1. The
        // tests that watch frame by frame rely on this.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) {
            clock.AdvanceSeconds(1.0 / 60.0);
            world.Frame(1.0 / 60.0);
        }
    }
    // Order matters: the bot is put in place before its trash is set up, because the chase may
    // begin as soon as it can be collected. The nudge comes last, so that physics pairs the truck
    // with the new body.
    TrashBotBehaviour& TrashBot(engine::Vec3 at, const TrashModelPair& p) {
        auto graph = engine::AnimatorController::LoadFile(ContentDir() / EnemiesPlacement::TrashBotGraph);
        auto& o = world.Instantiate("TrashBot", [&](engine::GameObject& r) { BuildTrashBot(r, config.TrashBots, graph); });
        o.transform().SetPosition(at);
        auto& trash = *o.GetComponent<Trash>();
        trash.Initialize(nullptr);
        trash.Setup(p);
        Nudge();
        return *o.GetComponent<TrashBotBehaviour>();
    }
    // Leaves the boss's trash without a Setup, unlike TrashBot above. A test that wants it
    // collected calls Setup itself; the cooldown test does without.
    SciFiBoss& Boss(const BossSettings& settings, engine::Vec3 at) {
        auto graph = engine::AnimatorController::LoadFile(ContentDir() / EnemiesPlacement::BossGraph);
        auto& o = world.Instantiate("Boss", [&](engine::GameObject& r) { BuildSciFiBoss(r, settings, graph); });
        o.transform().SetPosition(at);
        o.GetComponent<Trash>()->Initialize(nullptr);
        return *o.GetComponent<SciFiBoss>();
    }
};

TEST(EnemiesTest, ATrashBotChasesTheCollectingTruckHitsItAndWalksBackToWhereTheChaseBegan) {
    EnemiesGame g;
    TrashBotBehaviour& bot = g.TrashBot({0, 0, 2.5f}, g.pair);
    g.Seconds(0.2);
    EXPECT_TRUE(bot.IsIn<FollowTruckBotState>()) << "the truck's collector started on it";
    EXPECT_EQ(bot.TargetTruck(), &g.Truck());
    // Copied now, as the place to compare with once the chase has pulled the bot away from it.
    const engine::Vec3 spot = bot.DefaultPosition();
    EXPECT_NEAR(spot.z, 2.5f, 0.01f);
    const auto before = g.Health();
    g.Seconds(3);
    EXPECT_LT(g.Health(), before) << "no hit landed within reach";
    EXPECT_GT(bot.Hits(), 0);

    // The truck drives off: the collection breaks, nothing stays near, the bot walks home.
    g.MoveTruck({60, 0, 0});
    g.Seconds(1.0);
    EXPECT_TRUE(bot.IsIn<IdleBotState>());
    // The state is checked a second after the truck leaves, but the way back takes longer, so the
    // bot gets four more seconds before its position is compared on the ground plane.
    g.Seconds(4);
    engine::Vec3 p = bot.transform().Position();
    EXPECT_NEAR(p.x, spot.x, 0.2f);
    EXPECT_NEAR(p.z, spot.z, 0.2f);
}

TEST(EnemiesTest, ASwingLandsOnlyIfTheTruckIsStillInReachAtItsMiddle) {
    EnemiesGame g;
    TrashBotBehaviour& bot = g.TrashBot({0, 0, 2.5f}, g.pair);
    auto* animator = bot.gameObject().GetComponentInChildren<engine::Animator>();
    // Steps one frame at a time, for at most 120 frames or two seconds, to stop on the first frame
    // in which the swing has begun. A coarser step could run past the middle of the swing and let
    // the hit land.
    for (int i = 0; i < 120 && !animator->GetBool(TrashBotBehaviour::AttackParameter); ++i) g.Seconds(1.0 / 60);
    ASSERT_TRUE(animator->GetBool(TrashBotBehaviour::AttackParameter));
    const auto health = g.Health();
    const int hits = bot.Hits();
    g.MoveTruck({0, 0, -6});  // out of reach before the middle of the swing, still in its volume
    // Half the clip is the moment the hit is decided; the extra 0.05 s, three frames, makes sure
    // that moment has passed before health and hits are compared.
    g.Seconds(animator->ClipLength("Attack") * 0.5f + 0.05f);
    EXPECT_EQ(bot.Hits(), hits);
    EXPECT_EQ(g.Health(), health);
}

TEST(EnemiesTest, ACollectedTrashBotFallsOverBeforeItsCollectionEnds) {
    EnemiesGame g;
    TrashModelPair quick = g.pair;
    // The authored resistance, not the tough one, so the collection can finish within the ten
    // seconds run below.
    TrashConfig easy = g.config.TrashBots.Trash;
    quick.Config = &easy;
    TrashBotBehaviour& bot = g.TrashBot({0, 0, 2.5f}, quick);
    auto& sciFi = *bot.gameObject().GetComponent<TrashSciFi>();
    auto* animator = bot.gameObject().GetComponentInChildren<engine::Animator>();
    // The wait is taken from the clip's real length plus a tuned extra, so a longer death
    // animation postpones the end of the collection without another number to change.
    EXPECT_FLOAT_EQ(sciFi.StoppedDelay(), animator->ClipLength("Death") + BotsTuning().TrashBots.DeathExtraDelay);
    Trash& trash = *sciFi.GetTrash();
    // -1 stands for an event that never came, which the two asserts below catch before the times
    // are subtracted.
    double collectedAt = -1, stoppedAt = -1;
    auto a = trash.CollectedAndAwaitingStop.Connect(
        [&](const CollectedAndAwaitingStopEventArgs&) { collectedAt = g.world.GetTime().time; });
    auto b = trash.CollectingStopped.Connect([&](const TrashCollectingStoppedEventArgs& e) {
        // Collecting can also stop because it was broken off; only a completed one may set the
        // time.
        if (e.Reason == ReasonStoppingCollecting::COLLECTING_COMPLETED) stoppedAt = g.world.GetTime().time;
    });
    g.Seconds(10);
    ASSERT_GE(collectedAt, 0);
    ASSERT_GE(stoppedAt, 0);
    // The two times are taken on frames, so the gap may miss the delay by a few of them: 0.05 s is
    // three frames.
    EXPECT_NEAR(stoppedAt - collectedAt, sciFi.StoppedDelay(), 0.05);
    EXPECT_TRUE(bot.IsIn<HiddenBotState>());
}

TEST(EnemiesTest, TrashBotsAndTheBossLetGoOfAWreckedTruck) {
    EnemiesGame g;
    TrashBotBehaviour& bot = g.TrashBot({0, 0, 2.5f}, g.pair);
    SciFiBoss& boss = g.Boss(g.config.Boss, {0, 0, -9});
    // The tough trash keeps the boss from being collected before the truck is wrecked, so its
    // target can be lost only through the wreck.
    boss.gameObject().GetComponent<Trash>()->Setup({"boss", &g.tough, "scifi_boss"});
    g.Seconds(1);
    ASSERT_TRUE(bot.IsIn<FollowTruckBotState>());
    ASSERT_EQ(boss.CurrentTarget(), &g.Truck());
    // Both enemies have the truck as their target at this point, which the asserts above make sure
    // of; without them the null checks below could pass with nothing let go.
    g.Truck().GetHealthAgent()->Kill();
    g.Seconds(0.5);
    EXPECT_EQ(boss.CurrentTarget(), nullptr);
    EXPECT_FALSE(boss.IsAlertState());
    EXPECT_TRUE(bot.IsIn<IdleBotState>());
    EXPECT_EQ(bot.TargetTruck(), nullptr);
    // Nothing is asserted after this: the run itself shows that no enemy stumbles over the removed
    // truck or its replacement.
    g.Seconds(TruckTuning().WreckDelay + 3);  // the wreck is gone and a new truck stands at the spawn
}

TEST(EnemiesTest, BossAttacksKeepTheirOwnCooldowns) {
    EnemiesGame g;
    BossSettings s = g.config.Boss;
    // Each entry gives the trigger name, the damage, the cooldown in seconds, and whether the left
    // and the right hand strike.
    s.Attacks = {{"Slam", 5, 5.0f, false, true}, {"Smash", 9, 20.0f, true, true}};
    SciFiBoss& boss = g.Boss(s, {40, 0, 40});
    int hash = 0;
    // With both attacks ready the choice can vary, so it is repeated until Smash comes up.
    // Preparing an attack does not start its cooldown; if it did, repeated calls would soon have
    // nothing left to choose.
    for (int i = 0; i < 50 && !(boss.CurrentAttack() && boss.CurrentAttack()->Config.AttackTriggerName == "Smash"); ++i)
        ASSERT_TRUE(boss.TryPrepareAttack(hash));
    ASSERT_EQ(boss.CurrentAttack()->Config.AttackTriggerName, "Smash");
    boss.OnAttackEnded();  // its animation state ended: the 20 s cooldown starts
    // Checks at 0 to 18 s after Smash ended, and the clock stands at 19 s when the loop is done.
    // Slam is chosen each time because it has not been ended and so has no cooldown running.
    for (int second = 0; second < 19; ++second) {
        ASSERT_TRUE(boss.TryPrepareAttack(hash));
        EXPECT_EQ(boss.CurrentAttack()->Config.AttackTriggerName, "Slam") << "at " << second << " s";
        EXPECT_EQ(hash, engine::Animator::StringToHash("Slam"));
        g.clock.AdvanceSeconds(1);
    }
    boss.OnAttackEnded();  // Slam now cools down too: nothing to choose
    EXPECT_FALSE(boss.TryPrepareAttack(hash));
    // Moves from 19 s to 20.5 s: Smash, ended at 0 with 20 s to wait, is ready again, while Slam,
    // ended at 19 s with 5 s to wait, is not ready until 24 s.
    g.clock.AdvanceSeconds(1.5);
    bool smash = false;
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(boss.TryPrepareAttack(hash));
        smash = smash || boss.CurrentAttack()->Config.AttackTriggerName == "Smash";
    }
    EXPECT_TRUE(smash) << "the 20 s attack is back after its cooldown";
}

TEST(EnemiesTest, TheBossStrikesWithLiveHandsOnlyInsideTheAttackWindowsAndShakesTheCamera) {
    EnemiesGame g;
    BossSettings s = g.config.Boss;
    // One attack without a cooldown, so slams follow each other closely and several fit into the
    // eight seconds. Only the right hand is set to strike.
    s.Attacks = {{"Slam", 7, 0.0f, false, true}};
    SciFiBoss& boss = g.Boss(s, {0, 0, 9});
    boss.gameObject().GetComponent<Trash>()->Setup({"boss", &g.tough, "scifi_boss"});
    engine::Animator& animator = boss.GetAnimator();
    int shakes = 0;
    animator.BindEvent("ShakeCamera", [&] { ++shakes; });
    auto hands = boss.gameObject().GetComponentsInChildren<ContactDamageDealer>();
    // The checks below take hands[0] as the left and hands[1] as the right, so the order in which
    // the components are found matters.
    ASSERT_EQ(hands.size(), 2u);
    int liveFramesOutsideAttack = 0, liveFramesInAttack = 0;
    // Advances a single frame per pass, 480 in all, so that a hand live for just one frame in the
    // wrong state would still be counted.
    for (int i = 0; i < 60 * 8; ++i) {
        g.Seconds(1.0 / 60);
        bool live = hands[0]->IsActive || hands[1]->IsActive;
        if (animator.IsInState("Slam"))
            liveFramesInAttack += live;
        else
            liveFramesOutsideAttack += live;
        EXPECT_FALSE(hands[0]->IsActive) << "the slam strikes with the right hand only";
    }
    EXPECT_TRUE(boss.IsAlertState());
    EXPECT_GT(boss.AttacksStarted(), 1);
    EXPECT_GT(liveFramesInAttack, 0);
    EXPECT_EQ(liveFramesOutsideAttack, 0);
    // A slam shakes the camera once, and one still running at the end is counted as not having
    // done so yet. With three started and the third still in its state, two shakes are expected.
    EXPECT_EQ(shakes, boss.AttacksStarted() - (animator.IsInState("Slam") ? 1 : 0));
    // The hand carries the damage of the attack it last struck with, 7 as configured above.
    EXPECT_EQ(hands[1]->Damage, 7);

    // A hand touching the truck hurts only while live.
    engine::Collider& truck = *g.Truck().gameObject().GetComponent<engine::CharacterBody>();
    ContactDamageDealer& hand = *hands[1];
    // The flag is set by hand and the trigger called directly, so the result depends on IsActive
    // alone and not on where the animation has got to.
    hand.IsActive = false;
    const auto health = g.Health();
    hand.OnTriggerEnter(truck);
    EXPECT_EQ(g.Health(), health);
    hand.IsActive = true;
    hand.OnTriggerEnter(truck);
    EXPECT_LT(g.Health(), health);
}

TEST(EnemiesTest, TheBossCalmsWhenACollectionBreaksOffAndTheTruckLeavesAndDiesWhenCollected) {
    EnemiesGame g;
    SciFiBoss& boss = g.Boss(g.config.Boss, {0, 0, 30});
    Trash& trash = *boss.gameObject().GetComponent<Trash>();
    trash.Setup({"boss", &g.tough, "scifi_boss"});
    g.Seconds(0.5);
    EXPECT_FALSE(boss.IsAlertState());
    // The collection starts from afar (the boss is big): it turns alert and on the truck.
    g.MoveTruck({0, 0, 27});
    g.Seconds(0.5);
    EXPECT_TRUE(boss.IsAlertState());
    // Comes down to the animator having left Idle: half a second on, it may already have gone from
    // Alert into an attack.
    EXPECT_TRUE(boss.GetAnimator().IsInState("Alert") || !boss.GetAnimator().IsInState("Idle"));
    g.MoveTruck({0, 0, -40});  // breaks the collection and leaves the volume
    g.Seconds(1.0);
    EXPECT_FALSE(boss.IsAlertState());
    // The alert flag drops first; the animator gets three more seconds to finish what it is
    // playing and return to Idle.
    g.Seconds(3.0);
    EXPECT_TRUE(boss.GetAnimator().IsInState("Idle"));

    // Collected: the death animation plays.
    TrashConfig easy = g.tough;
    easy.CollectionResistance = 1;
    // Setting up the same trash again replaces its resistance of 100000 with 1, so this time the
    // collection completes soon after the truck returns.
    trash.Setup({"boss", &easy, "scifi_boss"});
    g.MoveTruck({0, 0, 27});
    g.Seconds(1.5);
    EXPECT_TRUE(boss.GetAnimator().IsInState("Death"));
}

}  // namespace
