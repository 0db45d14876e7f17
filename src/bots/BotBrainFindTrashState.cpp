/*
 * Finds the next spawner unit for a bot with nothing to collect. Entering starts a routine that
 * brings the list of units up to date, parks the bot at its default position and then polls until
 * an unclaimed unit offers a reachable waiting item. The chosen unit and item go into the shared
 * buffer, from which the go-to-trash state takes its target. The claim outlives this state and is
 * released when the next search begins.
 */
#include "bots/BotBrainFindTrashState.h"

#include "bots/BotBrainGoToTrashState.h"
#include "bots/BotClaimedUnits.h"
#include "bots/BotsConfig.h"
#include "bots/TruckBotBrain.h"
#include "engine/physics/NavMesh.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "trash/CompositeSpawner.h"
#include "trash/CompositeSpawnerUnit.h"
#include "trash/Trash.h"
#include "truck/PlayerInstanceController.h"
#include "world/GameLocation.h"
#include "world/LocationController.h"

#include <algorithm>

namespace game {

void BotBrainFindTrashState::Enter() {
    BotBrainState::Enter();
    _routine = Buffer.RoutineRunner->StartRoutine(Run());
}

void BotBrainFindTrashState::Exit(std::function<void()> onComplete) {
    // Stopped before the completion runs, so a pending search cannot claim a unit or switch states
    // after the bot has left.
    Buffer.RoutineRunner->StopRoutine(_routine);
    BotBrainState::Exit(std::move(onComplete));
}

engine::Routine BotBrainFindTrashState::Run() {
    co_await DependencyUpdate();
    co_await Search();
}

engine::Routine BotBrainFindTrashState::DependencyUpdate() {
    int level = Buffer.PlayerInstanceController ? Buffer.PlayerInstanceController->ExperienceService().CurrentLevel() : 0;
    // The list is rebuilt on the first run and when the player's level differs from the one it was
    // built for.
    if (_isDependenciesReceived && level == _updatedForLevel) co_return;
    _updatedForLevel = level;
    LocationController* locations = Buffer.LocationController;
    // Without locations the received flag stays false, so the search polls the list it has and the
    // next entry tries again.
    if (!locations) co_return;
    engine::WaitUntil initialized([locations] { return locations->IsInitialized(); });
    co_await initialized;
    _spawners.clear();
    for (GameLocation* location : locations->GetAvailableLocations())
        for (CompositeSpawner* spawner : location->Spawners()) _spawners.push_back(spawner);
    // Built in a local list and moved over at the end, so SpawnerUnits() keeps its earlier content
    // during the waits below.
    std::vector<CompositeSpawnerUnit*> units;
    for (CompositeSpawner* spawner : _spawners) {
        engine::WaitUntil ready([spawner] { return spawner->IsUnitsInitialized(); });
        co_await ready;
        // A unit listed by two spawners is kept once, otherwise the random pick would favour it.
        for (auto& unit : spawner->Units())
            if (std::find(units.begin(), units.end(), unit.get()) == units.end()) units.push_back(unit.get());
    }
    _spawnerUnits = std::move(units);
    _isDependenciesReceived = true;
}

Trash* BotBrainFindTrashState::FirstWaitingItem(const CompositeSpawnerUnit& unit) const {
    for (Trash* trash : unit.InternalTrash())
        if (trash->CurrentState() == TrashStateKind::AwaitingCollectTrashState) return trash;
    return nullptr;
}

bool BotBrainFindTrashState::Reachable(engine::Vec3 target) const {
    // An available location whose gate the player has not opened yet is beyond the mesh: a bot
    // sent there would stand at the gate.
    engine::NavMesh* nav = Buffer.RoutineRunner->GetWorld().GetSystem<engine::NavMesh>();
    // With no mesh to ask, each item counts as reachable.
    if (!nav || !nav->IsReady()) return true;
    engine::Vec3 from = Buffer.NavMeshAgent->transform().Position(), start, end;
    // Both ends are snapped to the mesh first; if either has no mesh near it, the item is
    // unreachable.
    if (!nav->SamplePosition(from, 4, start) || !nav->SamplePosition(target, 4, end)) return false;
    std::vector<engine::Vec3> corners;
    // A path may stop short of its target, so its last corner is compared with the end: with a
    // tolerance of 1, a path ending 6 units away is rejected.
    return nav->CalculatePath(start, end, corners) && !corners.empty() &&
           engine::Distance(corners.back(), end) < BotsTuning::Of(Buffer.RoutineRunner->GetWorld()).Brain.ReachTolerance;
}

engine::Routine BotBrainFindTrashState::Search() {
    BotClaimedUnits* claims = Buffer.ClaimedUnits;
    // Frees the unit of the previous trip, so that this bot and others can pick it again.
    if (claims) claims->Release(Buffer.TargetUnit);
    engine::NavMeshAgent& agent = *Buffer.NavMeshAgent;
    agent.SetDestination(Buffer.DefaultPosition);
    // Read before the home value overwrites it; the drive to an item needs the agent's own
    // distance back.
    _rememberedStoppingDistance = agent.StoppingDistance();
    engine::World& world = Buffer.RoutineRunner->GetWorld();
    agent.SetStoppingDistance(BotsTuning::Of(world).Brain.HomeStoppingDistance);
    for (;;) {
        co_await engine::WaitForSeconds(BotsTuning::Of(world).Brain.SearchInterval);
        std::vector<CompositeSpawnerUnit*> candidates;
        for (CompositeSpawnerUnit* unit : _spawnerUnits)
            if ((!claims || !claims->IsClaimed(unit)) && unit->AvailableTrashInside() > 0) candidates.push_back(unit);
        if (candidates.empty()) continue;
        // The upper bound is exclusive: three candidates give index 0, 1 or 2.
        CompositeSpawnerUnit* unit = candidates[world.Rng().Range(0, static_cast<int>(candidates.size()))];
        Trash* item = FirstWaitingItem(*unit);
        // A unit can report available trash with no item awaiting collection; the next round picks
        // afresh.
        if (!item || !Reachable(item->Transform().Position())) continue;
        agent.SetStoppingDistance(_rememberedStoppingDistance);
        // Claim and targets are set before the switch, because the next state reads the target
        // item as it enters.
        if (claims) claims->Claim(unit);
        Buffer.TargetUnit = unit;
        Buffer.TargetTrash = item;
        Buffer.StateSwitcher->SwitchState<BotBrainGoToTrashState>();
        co_return;
    }
}

}  // namespace game
