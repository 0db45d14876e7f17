#pragma once
// GameTaskDataUpgradeTruck: progress is the sum of the upgrade counts of the listed characteristics.
#include "economy/TruckCharacteristicType.h"
#include "tasks/GameTaskData.h"

#include <vector>

namespace game {

class GameTaskDataUpgradeTruck final : public GameTaskData {
public:
    std::vector<TruckCharacteristicType> _upgradeTypes;

    const char* KindName() const override { return "UpgradeTruck"; }
    double GetTaskProgress(const GameTaskActionsArgs& args) override;

protected:
    void AttachToSource(const GameTaskActionsArgs& args) override;
};

}  // namespace game
