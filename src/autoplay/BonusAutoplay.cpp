/*
 * Works through two callbacks: an update hook takes the reward from an open collecting dialog, and
 * a claim given to the progression driver decides whether a quest or bonus steers the truck. The
 * claim tries quests first, then bonuses nearby. Whichever goal is picked, the steering goes
 * through Chase, which limits the time spent on it and hands the actual driving back to the
 * progression driver. When nothing is worth pursuing the claim returns false and that driver keeps
 * the stick.
 */
#include "autoplay/BonusAutoplay.h"

#include "autoplay/ProgressionAutoplay.h"
#include "bonuses/BonusSpawner.h"
#include "bonuses/BonusSpawnersController.h"
#include "bonuses/BonusesInstaller.h"
#include "bonuses/BoxBonus.h"
#include "bonuses/Character.h"
#include "bonuses/DefaultBonus.h"
#include "bonuses/NpcQuest.h"
#include "bonuses/NpcQuestBonusAwaitingAcceptState.h"
#include "bonuses/NpcQuestBonusCompetedState.h"
#include "bonuses/NpcQuestBonusWaitingForExecuteState.h"
#include "bonuses/QuestBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/InputSystem.h"
#include "trash/Trash.h"
#include "truck/PlayerInstanceController.h"
#include "truck/TrashCollector.h"
#include "truck/Zorbel.h"
#include "ui/CollectingBonusDialog.h"

#include <fmt/format.h>
#include <glm/glm.hpp>

#include <limits>

namespace game {

namespace {
float Flat(engine::Vec3 a, engine::Vec3 b) {
    a.y = b.y = 0;
    return glm::length(a - b);
}
}  // namespace

BonusAutoplay::BonusAutoplay(engine::World& world, PlayerInstanceController& player, BonusesInstaller& bonuses,
                             ProgressionAutoplay& progression)
    : _world(world), _player(player), _bonuses(bonuses), _progression(progression) {
    _hook = world.AddHook(engine::LoopPhase::Update, [this] { Step(); });
    // A bonus or quest near the truck comes first: the progression driver asks before it steers.
    _progression.SetClaim([this] { return SteerTruck(); });
}

BonusAutoplay::~BonusAutoplay() {
    // Both callbacks capture this object, so they are withdrawn before it goes; the progression
    // driver and the world must still be alive here.
    _progression.SetClaim({});
    _world.RemoveHook(_hook);
}

std::unique_ptr<BonusAutoplay> BonusAutoplay::Create(engine::World& world, ProgressionAutoplay& progression) {
    auto* bonuses = world.FindObjectOfType<BonusesInstaller>();
    auto* player = world.FindObjectOfType<PlayerInstanceController>();
    // A scene without a player gives null too, as there would be no truck to steer.
    if (!bonuses || !player) return nullptr;
    return std::make_unique<BonusAutoplay>(world, *player, *bonuses, progression);
}

bool BonusAutoplay::Fits(const Trash& t, float freeVolume) const {
    // A piece without a config counts as fitting, and so does one that needs exactly the room
    // left: 3 against 3 passes, 4 against 3 does not.
    return t.CanCollectByLayer(CollectingLayer::PLAYER) &&
           (!t.TrashConfig() || t.TrashConfig()->OccupiedVolumeOfStorage <= freeVolume);
}

bool BonusAutoplay::Chase(const engine::Component& goalComponent, engine::Vec3 target, bool slowNear) {
    double now = _world.GetTime().time;
    const std::uint64_t goal = goalComponent.gameObject().Serial();
    // An ignored goal is refused before any state changes, so it does not disturb the clock of the
    // goal being chased.
    if (auto it = _ignoredUntil.find(goal); it != _ignoredUntil.end() && it->second > now) return false;
    // A goal let go for a moment (its pieces still in the air) is the same chase when it comes
    // back: the time limit counts on, or a bonus out of reach would hold the truck for ever.
    if (goal != _goal || now - _lastChase > ResumeWithin) {
        _goal = goal;
        _goalSince = now;
    } else if (now - _goalSince > GoalTimeout) {
        // A goal chased steadily from second 100 is given up just after 140 and ignored until
        // about 230. Clearing the current goal makes a later chase of it start with a fresh clock.
        _ignoredUntil[goal] = now + IgnoreDuration;
        _goal = 0;
        return false;
    }
    // Stamped only on frames that steer. The gap since this moment tells a resumed chase from a
    // new one: after 8 seconds away the old clock runs on, after 12 it restarts.
    _lastChase = now;
    _progression.Drive(target, slowNear);
    return true;
}

// Chase runs even when the piece is already in reach, so time spent waiting counts towards the
// limit too. The resting stick has to be set after it, because Chase has just asked for a drive.
// With a radius of 5 the truck holds below 4.5.
bool BonusAutoplay::CollectAt(const DefaultBonus& bonus, engine::Vec3 truck, Trash& piece) {
    // The bonus is the goal: a bonus not emptied in time (a piece that keeps sliding out of
    // reach) is left alone for a while.
    if (!Chase(bonus, piece.Transform().Position(), true)) return false;
    // Inside the collecting radius: hold still while the collector takes it.
    if (Flat(piece.Transform().Position(), truck) < _player.GetTrashCollector().Radius() * 0.9f)
        engine::InputSystem::Of(_world).SetJoystick({0, 0}, true);
    // True while holding still as well: the claim must stand, or the stick would go back to the
    // progression driver.
    return true;
}

bool BonusAutoplay::PursueQuest(engine::Vec3 truck, float freeVolume) {
    NpcQuest* held = nullptr;
    NpcQuest* waiting = nullptr;
    float waitingDistance = std::numeric_limits<float>::max();
    for (QuestBuilder* builder : _bonuses.QuestBuilders())
        for (NpcQuest* quest : builder->ActiveQuests()) {
            if (!quest->IsReady() || !quest->GetCharacter()) continue;
            if (_player.ActiveQuest() == quest) held = quest;
            float d = Flat(quest->GetCharacter()->Transform().Position(), truck);
            if (quest->IsIn<NpcQuestBonusAwaitingAcceptState>() && d < waitingDistance) {
                waiting = quest;
                waitingDistance = d;
            }
        }
    // A held quest shuts out the waiting ones whatever its state. Once completed it leads back to
    // the character, and while it waits for execution it leads to its bonus; otherwise the result
    // is false and nearby bonuses get their turn.
    if (held) {
        if (held->IsIn<NpcQuestBonusCompetedState>())
            return Chase(*held->GetCharacter(), held->GetCharacter()->Transform().Position(), false);
        if (held->IsIn<NpcQuestBonusWaitingForExecuteState>() && held->InternalBonus())
            return WorkOn(*held->InternalBonus(), truck, freeVolume);
        return false;
    }
    // The player's active quest may have been skipped by the loop, for example because it is not
    // ready, so an empty `held` does not prove that a new one can be accepted.
    if (waiting && !_player.HasActiveQuest())
        return Chase(*waiting->GetCharacter(), waiting->GetCharacter()->Transform().Position(), false);
    return false;
}

bool BonusAutoplay::PursueBonus(engine::Vec3 truck, float freeVolume) {
    for (BonusSpawnersController* group : _bonuses.Groups()) {
        if (!group->gameObject().ActiveInHierarchy()) continue;
        for (BonusSpawner* point : group->Spawners()) {
            DefaultBonus* bonus = point->Instance;
            if (!bonus || point->IsPositionFree() || !bonus->gameObject().ActiveInHierarchy()) continue;
            if (Flat(bonus->transform().Position(), truck) > PassingDistance) continue;
            // The first bonus that yields a steer wins, in group and spawner order rather than by
            // distance. One that is being ignored, or has no piece that fits, gives way to the
            // next.
            if (WorkOn(*bonus, truck, freeVolume)) return true;
        }
    }
    return false;
}

bool BonusAutoplay::WorkOn(DefaultBonus& bonus, engine::Vec3 truck, float freeVolume) {
    if (auto* box = dynamic_cast<BoxBonus*>(&bonus); box && !box->IsSmashed()) {
        // Driving into the crate bursts it.
        return box->IsInitialized() && Chase(*box, box->transform().Position(), false);
    }
    Trash* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    // Size is checked along with distance, so a small piece farther off is chosen over a nearer
    // one too big for the room left.
    for (Trash* piece : bonus.AvailableTrash()) {
        float d = Flat(piece->Transform().Position(), truck);
        if (Fits(*piece, freeVolume) && d < best) {
            best = d;
            nearest = piece;
        }
    }
    if (!nearest) return false;  // a full truck sells first; pieces still jumping wait
    return CollectAt(bonus, truck, *nearest);
}

void BonusAutoplay::Step() {
    // The closed check keeps a dialog that is still found in the world after closing from being
    // taken and counted twice.
    if (auto* dialog = _world.FindObjectOfType<CollectingBonusDialog>(); dialog && !dialog->IsClosed()) {
        dialog->Take();
        ++_rewardsTaken;
    }
}

bool BonusAutoplay::SteerTruck() {
    Zorbel* truck = _player.Instance();
    if (!truck || truck->IsWrecked()) return false;
    engine::Vec3 pos = truck->transform().Position();
    float free = static_cast<float>(_player.GetTrashStorage().FreeVolume());
    // Quests are tried even with a full storage, since meeting a character needs no room; bonuses
    // in passing, crates included, wait until some is free.
    if (PursueQuest(pos, free)) return true;
    if (free > 0 && PursueBonus(pos, free)) return true;
    return false;
}

std::string BonusAutoplay::Summary() const {
    return fmt::format("bonuses completed={} quests completed={} rewards taken={}", _bonuses.BonusesCompleted(),
                       _bonuses.QuestsCompleted(), _rewardsTaken);
}

}  // namespace game
