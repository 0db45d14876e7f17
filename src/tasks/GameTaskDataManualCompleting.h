#pragma once
// GameTaskDataManualCompleting: progress set from outside (quests, tutorial) and kept in the save
// under "GameTaskDataManualCompleting.<type name>". Setting it re-evaluates the task at once.
#include "tasks/GameTaskData.h"

#include <string>

namespace game {

class GameTaskDataManualCompleting final : public GameTaskData {
public:
    static constexpr const char* KeyPrefix = "GameTaskDataManualCompleting";

    const char* KindName() const override { return "ManualCompleting"; }
    double GetTaskProgress(const GameTaskActionsArgs& args) override;
    void SetTaskProgress(const GameTaskActionsArgs& args, double value);
    std::string ProgressKey() const;

protected:
    void AttachToSource(const GameTaskActionsArgs&) override {}
};

}  // namespace game
