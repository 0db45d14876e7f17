#pragma once
// UpgradeCurve: an upgrade line for tests: value 10 + 5 per level, price 100 + 50 per level (both
// linear), shown in the dialog and uncapped, with setters for what a test is about.
#include "economy/TruckUpgradeData.h"

#include <string>

namespace game {

class UpgradeCurve {
public:
    explicit UpgradeCurve(TruckCharacteristicType type) {
        _data.Type = type;
        Value(10, 5, 1).Price(100, 50, 1).Shown(true);
    }
    UpgradeCurve& Value(float base, float add, float coefficient) {
        _data.ValueBase = base;
        _data.ValueAdd = add;
        _data.ValueCoefficient = coefficient;
        return *this;
    }
    UpgradeCurve& Price(float base, float add, float coefficient) {
        _data.PriceBase = base;
        _data.PriceAdd = add;
        _data.PriceCoefficient = coefficient;
        return *this;
    }
    UpgradeCurve& Max(float maxValue) {
        _data.MaxValue = maxValue;
        return *this;
    }
    UpgradeCurve& Shown(bool shown) {
        _data.ShowInUpgradesDialog = shown;
        return *this;
    }
    UpgradeCurve& Icon(std::string icon) {
        _data.IconBonus = std::move(icon);
        return *this;
    }
    operator TruckUpgradeData() const { return _data; }  // NOLINT: reads as the data it builds

private:
    TruckUpgradeData _data;
};

}  // namespace game
