// NPC quests with the authored quests and characters: a full cycle with its analytics events, one
// quest at a time, the random quests' timer, maximum, characters and spots, and a stop that
// releases the quests it ends.
#include "bonuses/BonusTestSupport.h"

#include "bonuses/BonusesInstaller.h"
#include "bonuses/BoxBonus.h"
#include "bonuses/Character.h"
#include "bonuses/DefaultBonus.h"
#include "bonuses/ICharactersView.h"
#include "bonuses/NpcQuest.h"
#include "bonuses/NpcQuestBonusAwaitingAcceptState.h"
#include "bonuses/NpcQuestBonusCompetedState.h"
#include "bonuses/NpcQuestBonusWaitingForExecuteState.h"
#include "bonuses/NpcQuestConfig.h"
#include "bonuses/QuestBuilder.h"
#include "engine/physics/ColliderEvents.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "support/EconomyTestSupport.h"
#include "truck/PlayerInstanceController.h"
#include "truck/Zorbel.h"

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include <set>

using namespace game;
using namespace bonus_test;

namespace {

// Drives NPC quests through a small bonus world whose quest builder comes from the installer,
// handing character contacts in by direct calls. A quest made by the rig waits to be accepted; the
// first truck contact makes it the player's active quest and shows its bonus, emptying the bonus
// completes the task, and a second contact hands the quest in and removes it. Spoken lines land in
// a recording view, opened dialogs in the base rig and quest events in the shared hub recorder, so
// a test can compare what was said, shown and reported.
class SpokenLines final : public ICharactersView {
public:
    // Requests are kept in call order, so index 0 is the first line spoken and index 1 the one
    // after it.
    void Show(const CharacterDisplayRequest& r) override { lines.push_back(r); }
    std::vector<CharacterDisplayRequest> lines;
};

// The raw pointers are borrowed from objects in the base rig's world, so they are good only while
// the rig lives.
struct QuestRig : BonusRig {
    SpokenLines speech;
    PlayerInstanceController* player = nullptr;
    engine::Collider* truck = nullptr;
    engine::Collider* stranger = nullptr;
    BonusesInstaller* installer = nullptr;
    QuestBuilder* builder = nullptr;

    QuestRig() {
        player = &world.CreateObject("Player").AddComponent<PlayerInstanceController>();
        // Both bindings are made ahead of Build, so the player and the recording view are in the
        // container by the time the installer runs.
        container.BindInstance<PlayerInstanceController>(*player);
        container.BindInstance<ICharactersView>(speech);
        auto& t = world.CreateObject("Truck");
        // This component is what sets the truck apart from the rock below: both carry a unit
        // sphere, but a quest answers only the collider on this object.
        t.AddComponent<Zorbel>();
        truck = &t.AddComponent<engine::SphereCollider>(1.0f);
        stranger = &world.CreateObject("Rock").AddComponent<engine::SphereCollider>(1.0f);
        installer = &world.CreateObject("Bonuses").AddComponent<BonusesInstaller>();
        installer->Build(world, registry, Assets(), catalog, nullptr);
        // EXPECT and not ASSERT, because gtest's fatal assertions cannot be used in a constructor.
        EXPECT_TRUE(installer->Problems().empty());
        builder = installer->HomeQuestBuilder();
        builder->Initialize(*pool);
        // The recorder is shared beyond this rig, so events from earlier tests or from the set-up
        // are dropped here; otherwise QuestEvents would list them too.
        economy_test::HubRecorder().events.clear();
    }
    // Asks the builder for a quest and waits until it is ready. The quest may join the active list
    // during the call or some frames later, so growth of the list is the sign that it came: with
    // one quest active already, the wait ends at two. Returns null if the list has not grown after
    // the wait, so callers check before using it.
    NpcQuest* Make(NpcQuestId id, std::function<void()> done = {}) {
        std::size_t before = builder->ActiveQuests().size();
        builder->InstantiateQuestById(id, std::move(done));
        if (builder->ActiveQuests().size() == before) RunUntil([&] { return builder->ActiveQuests().size() > before; });
        if (builder->ActiveQuests().size() == before) return nullptr;
        // Relies on the builder adding new quests at the end of its list.
        NpcQuest* q = builder->ActiveQuests().back();
        RunUntil([q] { return q->IsReady(); });
        return q;
    }
    // Calls the trigger handler directly, with no physics step and no frame in between; without a
    // collider it is the truck that touches.
    void Touch(NpcQuest& q, engine::Collider* who = nullptr) { q.OnCharacterTriggerEnter(who ? *who : *truck); }
    // Empties the quest's bonus the way a player does: burst the crate, take every piece.
    void Empty(NpcQuest& q) {
        DefaultBonus& bonus = *q.InternalBonus();
        // The list of pieces is read below, so the bonus has to finish its set-up first.
        RunUntil([&] { return bonus.IsInitialized(); });
        // Only a crate has to be burst; for another kind of bonus the cast gives null and the
        // pieces are taken straight away.
        if (auto* box = dynamic_cast<BoxBonus*>(&bonus)) {
            engine::Collision hit;
            hit.impulse = {0, 0, 2};
            hit.contacts.push_back({{0, 0, 0}, {0, 0, 1}, 0});
            box->OnBoxCollision(hit);
            // Gives the burst pieces time to reach the awaiting state, the only one the loop below
            // collects from; without it they could be passed over and the quest would never
            // complete.
            Run(0.6);
        }
        for (auto& s : bonus.InternalTrash)
            if (s.Instance && s.Instance->CurrentState() == TrashStateKind::AwaitingCollectTrashState) Collect(*s.Instance);
    }
    // Flattens the recorded events into "name:quest_id" strings in the order they came, so one
    // vector comparison checks names, ids and order together. Events of other kinds are left out
    // by their prefix, and at() throws if a quest event lacks its id.
    std::vector<std::string> QuestEvents() const {
        std::vector<std::string> out;
        for (auto& e : economy_test::HubRecorder().events)
            if (e.name.rfind("quest_", 0) == 0) out.push_back(e.name + ":" + e.properties.at("quest_id"));
        return out;
    }
};

}  // namespace

TEST(NpcQuests, APreparedQuestRunsItsFullCycleWithItsEventsInOrder) {
    QuestRig rig;
    int callbacks = 0;
    NpcQuest* quest = rig.Make(NpcQuestId::CowboyBoxQuest, [&] { ++callbacks; });
    ASSERT_NE(quest, nullptr);
    Character* cowboy = quest->GetCharacter();
    ASSERT_NE(cowboy, nullptr);
    EXPECT_EQ(cowboy->Id(), CharacterId::ManWithBeard);
    EXPECT_TRUE(cowboy->gameObject().ActiveInHierarchy());
    EXPECT_TRUE(cowboy->IsExclamationVisible());
    EXPECT_FALSE(quest->InternalBonus()->gameObject().ActiveSelf());  // hidden until accepted
    EXPECT_TRUE(quest->IsIn<NpcQuestBonusAwaitingAcceptState>());

    rig.Touch(*quest, rig.stranger);  // not the truck: nothing
    EXPECT_FALSE(rig.player->HasActiveQuest());
    rig.Touch(*quest);
    EXPECT_EQ(rig.player->ActiveQuest(), quest);
    EXPECT_TRUE(quest->IsIn<NpcQuestBonusWaitingForExecuteState>());
    EXPECT_FALSE(cowboy->IsExclamationVisible());
    ASSERT_EQ(rig.speech.lines.size(), 1u);
    EXPECT_EQ(rig.speech.lines[0].Id, CharacterId::ManWithBeard);
    EXPECT_TRUE(quest->InternalBonus()->gameObject().ActiveSelf());
    rig.RunUntil([&] { return quest->InternalBonus()->IsInitialized(); });
    // The quest's own kinds fill the bonus, which opens no reward of its own.
    for (auto& s : quest->InternalBonus()->InternalTrash)
        EXPECT_TRUE(s.Instance->TrashModelPair().Name == "pair_polygon_trash_1" ||
                    s.Instance->TrashModelPair().Name == "pair_polygon_trash_3");

    rig.Empty(*quest);
    EXPECT_TRUE(quest->IsIn<NpcQuestBonusCompetedState>());
    EXPECT_TRUE(cowboy->IsExclamationVisible());
    // Emptying the bonus completes the task but pays nothing yet; the reward waits for the next
    // contact with the character.
    EXPECT_TRUE(rig.dialogs.opened.empty());

    rig.Touch(*quest);
    EXPECT_EQ(rig.QuestEvents(), (std::vector<std::string>{"quest_start:CowboyBoxQuest", "quest_task_complete:CowboyBoxQuest",
                                                           "quest_complete:CowboyBoxQuest"}));
    // No frame runs between the contact and these checks, so the dialog, the closing line, the
    // callback and the player's release must all happen inside the trigger handler.
    EXPECT_EQ(rig.dialogs.opened, std::vector<DialogType>{DialogType::COLLECTING_BONUS_REWARD_DIALOG});
    EXPECT_EQ(rig.speech.lines.size(), 2u);  // the closing line
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(rig.player->HasActiveQuest());
    EXPECT_TRUE(rig.builder->ActiveQuests().empty());
    EXPECT_FALSE(cowboy->gameObject().ActiveInHierarchy());  // vanished at once
    rig.Touch(*quest);                                       // a late contact counts for nothing
    EXPECT_EQ(rig.dialogs.opened.size(), 1u);
    EXPECT_EQ(callbacks, 1);
}

// Two quests may stand in the world together; only accepting is exclusive. The refused quest stays
// in its awaiting state and raises no start event, so it can still be accepted later.
TEST(NpcQuests, OnlyOneQuestAtATimeAndTheOtherCharacterSaysSo) {
    QuestRig rig;
    NpcQuest* cowboy = rig.Make(NpcQuestId::CowboyBoxQuest);
    NpcQuest* prospector = rig.Make(NpcQuestId::ProspectorQuest);
    ASSERT_TRUE(cowboy && prospector);
    rig.Touch(*cowboy);
    rig.Touch(*prospector);
    EXPECT_EQ(rig.player->ActiveQuest(), cowboy);
    EXPECT_TRUE(prospector->IsIn<NpcQuestBonusAwaitingAcceptState>());
    ASSERT_EQ(rig.speech.lines.size(), 2u);
    EXPECT_EQ(rig.speech.lines[1].Id, CharacterId::Prospector);
    EXPECT_EQ(rig.speech.lines[1].Text, "QUEST_BUSY");  // the busy line's term
    EXPECT_EQ(rig.QuestEvents(), std::vector<std::string>{"quest_start:CowboyBoxQuest"});
    rig.Touch(*cowboy);  // the held quest's own character still answers
    EXPECT_EQ(rig.player->ActiveQuest(), cowboy);
    EXPECT_THROW(rig.builder->InstantiateQuestById(NpcQuestId::None, {}), std::invalid_argument);
}

TEST(NpcQuests, RandomQuestsFollowTheTimerUpToTheMaximumWithDifferentCharactersAndFarSpots) {
    QuestRig rig;
    ASSERT_EQ(rig.builder->MaxQuestsAmount(), 2);
    rig.Run(149);  // the authored timer: 150 s, then 300 s
    EXPECT_TRUE(rig.builder->ActiveQuests().empty());
    rig.Run(2);
    EXPECT_EQ(rig.builder->ActiveQuests().size(), 1u);
    // The run is now at 451 s: the second quest is due 300 s after the first, at about 450 s.
    rig.Run(300);
    ASSERT_EQ(rig.builder->ActiveQuests().size(), 2u);
    rig.Run(1200);
    ASSERT_EQ(rig.builder->ActiveQuests().size(), 2u);  // never a third
    EXPECT_FALSE(rig.builder->IsSpawning());

    std::set<CharacterId> who;
    for (NpcQuest* q : rig.builder->ActiveQuests()) {
        ASSERT_TRUE(q->IsReady());
        who.insert(q->GetCharacter()->Id());
        // Its bonus stands at the free bonus spot farthest from its character (the other quest
        // holds one spot; ties keep the earlier).
        engine::Vec3 npc = q->GetCharacter()->Transform().Position();
        float chosen = glm::length(q->InternalBonus()->transform().Position() - npc);
        for (const ItemPosition& spot : rig.builder->BonusPositions())
            if (!spot.IsOccupied) {
                // Occupied spots are skipped, as they were not free to choose. An equal distance
                // passes, and the small margin absorbs float rounding.
                EXPECT_LE(glm::length(spot.Transform->Position() - npc), chosen + 1e-3f);
            }
    }
    // A set drops duplicates, so two entries from two quests mean two different characters.
    EXPECT_EQ(who.size(), 2u);

    // Completing one starts the timer again with the next timing (420 s).
    NpcQuest* first = rig.builder->ActiveQuests().front();
    rig.Touch(*first);
    rig.Empty(*first);
    rig.Touch(*first);
    EXPECT_EQ(rig.builder->ActiveQuests().size(), 1u);
    // Counted from the hand-in just above, since the timer rests while the maximum is reached: 419
    // s is one short of the timing and the next run takes it to 421 s.
    rig.Run(419);
    EXPECT_EQ(rig.builder->ActiveQuests().size(), 1u);
    rig.Run(2);
    EXPECT_EQ(rig.builder->ActiveQuests().size(), 2u);
}

// Stopping the quests (the tutorial does) releases each one: the player may accept another and
// the stopped ones no longer count against the maximum.
TEST(NpcQuests, StoppingTheSpawnReleasesTheStoppedQuests) {
    QuestRig rig;
    NpcQuest* cowboy = rig.Make(NpcQuestId::CowboyBoxQuest);
    ASSERT_NE(cowboy, nullptr);
    Character* character = cowboy->GetCharacter();
    rig.Touch(*cowboy);
    ASSERT_TRUE(rig.player->HasActiveQuest());
    int playerCompletions = 0;
    // Subscribed after the accept, so the count covers only what the stop causes.
    rig.player->QuestCompleted.Subscribe([&] { ++playerCompletions; });

    rig.builder->StopSpawn();
    EXPECT_FALSE(rig.player->HasActiveQuest());
    // For the player a stopped quest ends like a finished one: the signal fires once although the
    // bonus was never emptied.
    EXPECT_EQ(playerCompletions, 1);
    EXPECT_TRUE(rig.builder->ActiveQuests().empty());
    EXPECT_FALSE(character->gameObject().ActiveInHierarchy());
    rig.Run(2000);
    EXPECT_TRUE(rig.builder->ActiveQuests().empty());  // disabled: no random quests

    rig.builder->StartSpawn();
    NpcQuest* prospector = rig.Make(NpcQuestId::ProspectorQuest);
    ASSERT_NE(prospector, nullptr);
    rig.Touch(*prospector);
    EXPECT_EQ(rig.player->ActiveQuest(), prospector);
    // The first timing of 150 s has passed again, so one timed quest joins the prospector's to
    // make two.
    rig.Run(151);
    EXPECT_EQ(rig.builder->ActiveQuests().size(), 2u);  // the timer runs again
}
