/*
 * Reads the total received of the chosen resource and reports when that same resource is appended;
 * without the resource service progress is 0 and nothing is connected.
 */
#include "tasks/GameTaskDataGetResource.h"

#include "economy/IPlayerResourceService.h"

namespace game {

double GameTaskDataGetResource::GetTaskProgress(const GameTaskActionsArgs& args) {
    return args.Resources ? args.Resources->GetTotalReceivedResourcesAmount(_resourceType) : 0;
}

void GameTaskDataGetResource::AttachToSource(const GameTaskActionsArgs& args) {
    if (!args.Resources) return;
    _sourceConnections.push_back(args.Resources->ResourceAppended.Connect([this](const ResourceAmountChangedEventArgs& e) {
        if (e.Type == _resourceType) Report(e.CurrentValue);
    }));
}

}  // namespace game
