#pragma once
// GameTaskDataGetResource: progress is the total ever received of one resource.
#include "economy/GameResourcesType.h"
#include "tasks/GameTaskData.h"

namespace game {

class GameTaskDataGetResource final : public GameTaskData {
public:
    GameResourcesType _resourceType = GameResourcesType::MONEY;

    const char* KindName() const override { return "GetResource"; }
    double GetTaskProgress(const GameTaskActionsArgs& args) override;

protected:
    void AttachToSource(const GameTaskActionsArgs& args) override;
};

}  // namespace game
