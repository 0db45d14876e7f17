#pragma once
// UpgradeAvailability: whether a characteristic has reached its authored maximum, shared by the
// quick-upgrade button and the upgrade badge.
#include "economy/ITruckCharacteristicManager.h"
#include "economy/TruckUpgradeData.h"

namespace game {

inline bool IsUpgradeMaxed(const TruckUpgradeData& data, ITruckCharacteristicManager& characteristics) {
    return data.HasMaxValue() && characteristics.GetValue(data.Type, true) >= data.MaxValue;
}

}  // namespace game
