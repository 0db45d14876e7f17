/*
 * Counts open units by walking from the listed locations through their spawners on each read, so
 * no total is stored that could drift from the world. The locations' events only tell the task to
 * count again.
 */
#include "tasks/GameTaskDataLocationSpawners.h"

#include "trash/CompositeSpawner.h"
#include "trash/CompositeSpawnerUnit.h"
#include "world/GameLocation.h"
#include "world/LocationController.h"

namespace game {

std::vector<GameLocation*> GameTaskDataLocationSpawners::Locations(const GameTaskActionsArgs& args) const {
    if (!args.Locations) return {};
    return args.Locations->GetLocations(_locations);
}

bool GameTaskDataLocationSpawners::IsInitialized(const GameTaskActionsArgs& args) const {
    // Without a location controller the task stays unready, while the count would simply be 0.
    if (!args.Locations) return false;
    auto locations = Locations(args);
    // Never true for an empty list; then the loop alone decides over all the locations returned.
    if (locations.size() < _locations.size()) return false;  // a listed location is missing
    for (GameLocation* l : locations) {
        if (!l->IsInitialized()) return false;
        for (CompositeSpawner* s : l->Spawners())
            if (!s->IsUnitsInitialized()) return false;
    }
    return true;
}

double GameTaskDataLocationSpawners::GetTaskProgress(const GameTaskActionsArgs& args) {
    double open = 0;
    for (GameLocation* l : Locations(args))
        for (CompositeSpawner* s : l->Spawners())
            for (const auto& unit : s->Units())
                if (unit->IsAccessConditionsMet()) open += 1;
    return open;
}

// Reports the id of the opened unit, not a count, so a subscriber must read GetTaskProgress for
// the number.
void GameTaskDataLocationSpawners::AttachToSource(const GameTaskActionsArgs& args) {
    for (GameLocation* l : Locations(args))
        _sourceConnections.push_back(
            l->SpawnerBecameAvailable.Connect([this](GameLocation&, CompositeSpawnerUnit& unit) { Report(unit.UnitId()); }));
}

}  // namespace game
