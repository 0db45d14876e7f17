/*
 * Looks one location up through the controller and reads its visit count. A missing controller or
 * location gives not ready and 0 progress, and AttachToSource then connects nothing, so the
 * location has to exist when the first subscriber arrives.
 */
#include "tasks/GameTaskDataVisitLocation.h"

#include "world/GameLocation.h"
#include "world/LocationController.h"

namespace game {

GameLocation* GameTaskDataVisitLocation::Location(const GameTaskActionsArgs& args) const {
    return args.Locations ? args.Locations->GetLocation(_locationType) : nullptr;
}

bool GameTaskDataVisitLocation::IsInitialized(const GameTaskActionsArgs& args) const {
    GameLocation* l = Location(args);
    return l && l->IsInitialized();
}

double GameTaskDataVisitLocation::GetTaskProgress(const GameTaskActionsArgs& args) {
    GameLocation* l = Location(args);
    return l ? static_cast<double>(l->VisitsAmount()) : 0;
}

void GameTaskDataVisitLocation::AttachToSource(const GameTaskActionsArgs& args) {
    GameLocation* l = Location(args);
    if (!l) return;
    _sourceConnections.push_back(l->PlayerVisitedLocation.Connect([this](GameLocation& location) {
        // Passes only while the count reads 1; at 2 or more nothing is reported.
        if (location.VisitsAmount() == 1) Report(1);
    }));
}

}  // namespace game
