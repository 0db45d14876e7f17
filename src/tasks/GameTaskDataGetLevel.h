#pragma once
// GameTaskDataGetLevel: progress is the player's current level.
#include "tasks/GameTaskData.h"

namespace game {

class GameTaskDataGetLevel final : public GameTaskData {
public:
    const char* KindName() const override { return "GetLevel"; }
    double GetTaskProgress(const GameTaskActionsArgs& args) override;

protected:
    void AttachToSource(const GameTaskActionsArgs& args) override;
};

}  // namespace game
