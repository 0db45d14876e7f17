/*
 * Adds up the upgrade counts of the listed characteristics and listens for upgrades of those
 * alone. With counts of 2 and 3 progress is 5; a type listed twice is added twice.
 */
#include "tasks/GameTaskDataUpgradeTruck.h"

#include "economy/ITruckCharacteristicManager.h"

#include <algorithm>

namespace game {

double GameTaskDataUpgradeTruck::GetTaskProgress(const GameTaskActionsArgs& args) {
    if (!args.Characteristics) return 0;
    double sum = 0;
    for (auto t : _upgradeTypes) sum += static_cast<double>(args.Characteristics->GetUpgradeCount(t));
    return sum;
}

void GameTaskDataUpgradeTruck::AttachToSource(const GameTaskActionsArgs& args) {
    if (!args.Characteristics) return;
    ITruckCharacteristicManager* c = args.Characteristics;
    _sourceConnections.push_back(c->TruckUpgraded.Connect([this, c](TruckCharacteristicType type) {
        // Reports the count of the upgraded characteristic alone, not the sum.
        if (std::find(_upgradeTypes.begin(), _upgradeTypes.end(), type) != _upgradeTypes.end())
            Report(static_cast<double>(c->GetUpgradeCount(type)));
    }));
}

}  // namespace game
