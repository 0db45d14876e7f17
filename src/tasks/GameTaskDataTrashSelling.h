#pragma once
// GameTaskDataTrashSelling: progress is the number of loads sold at the exchanger while the task
// listens, kept in the save under "GameTaskDataTrashSelling.<type name>". Other money (task
// rewards, the full-storage bonus, tutorial grants, found coins) is no sale and never counts.
#include "tasks/GameTaskData.h"

#include <string>

namespace game {

class GameTaskDataTrashSelling final : public GameTaskData {
public:
    static constexpr const char* KeyPrefix = "GameTaskDataTrashSelling";

    const char* KindName() const override { return "TrashSelling"; }
    double GetTaskProgress(const GameTaskActionsArgs& args) override;
    std::string ProgressKey() const;

protected:
    void AttachToSource(const GameTaskActionsArgs& args) override;
};

}  // namespace game
