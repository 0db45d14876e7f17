/*
 * Reads the current level from the experience service and reports it again on each LevelChanged;
 * without the service progress is 0 and nothing is connected.
 */
#include "tasks/GameTaskDataGetLevel.h"

#include "economy/IExperienceService.h"

namespace game {

double GameTaskDataGetLevel::GetTaskProgress(const GameTaskActionsArgs& args) {
    return args.Experience ? static_cast<double>(args.Experience->CurrentLevel()) : 0;
}

void GameTaskDataGetLevel::AttachToSource(const GameTaskActionsArgs& args) {
    if (!args.Experience) return;
    IExperienceService* exp = args.Experience;
    _sourceConnections.push_back(exp->LevelChanged.Connect([this, exp] { Report(exp->CurrentLevel()); }));
}

}  // namespace game
