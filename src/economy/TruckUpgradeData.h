#pragma once
// TruckUpgradeData: the authored curve of one characteristic.
//   value(n) = ValueBase + ValueAdd * n^ValueCoefficient, capped at MaxValue (0 = no cap)
//   price(n) = PriceBase + PriceAdd * n^PriceCoefficient   (upgrade from count n to n+1)
#include "economy/TruckCharacteristicType.h"

#include <string>

namespace game {

struct TruckUpgradeData {
    TruckCharacteristicType Type = TruckCharacteristicType::NONE;
    std::string IconBonus;  // asset identifier of the icon in upgrade views
    float ValueBase = 0.0f;
    float ValueAdd = 0.0f;
    float ValueCoefficient = 0.0f;
    float PriceBase = 0.0f;
    float PriceAdd = 0.0f;
    float PriceCoefficient = 0.0f;
    bool ShowInUpgradesDialog = false;
    float MaxValue = 0.0f;

    bool HasMaxValue() const { return MaxValue > 0.0f; }
};

}  // namespace game
