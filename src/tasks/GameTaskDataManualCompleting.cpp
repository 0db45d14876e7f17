#include "tasks/GameTaskDataManualCompleting.h"

#include "core/save/IDataProvider.h"

namespace game {

std::string GameTaskDataManualCompleting::ProgressKey() const {
    return std::string(KeyPrefix) + "." + std::string(ToString(Type));
}

double GameTaskDataManualCompleting::GetTaskProgress(const GameTaskActionsArgs& args) {
    return args.DataProvider ? args.DataProvider->GetDouble(ProgressKey()) : 0;
}

void GameTaskDataManualCompleting::SetTaskProgress(const GameTaskActionsArgs& args, double value) {
    if (!args.DataProvider) return;
    args.DataProvider->SetDouble(ProgressKey(), value);
    // Without this the stored value would only be seen after a restart.
    Report(value);
}

}  // namespace game
