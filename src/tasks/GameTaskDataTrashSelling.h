#pragma once
// GameTaskDataTrashSelling: progress is the number of money appends (every append counts, task
// rewards too); it is re-evaluated only when trash is sold at the exchanger.
#include "tasks/GameTaskData.h"

namespace game {

class GameTaskDataTrashSelling final : public GameTaskData {
public:
    const char* KindName() const override { return "TrashSelling"; }
    double GetTaskProgress(const GameTaskActionsArgs& args) override;

protected:
    void AttachToSource(const GameTaskActionsArgs& args) override;
};

}  // namespace game
