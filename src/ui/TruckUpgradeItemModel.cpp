/*
 * Computes what an upgrade row displays and carries out its purchase, without touching widgets.
 * UpdateItem derives the flags and texts from the services, and Buy runs it again after the
 * attempt, so the getters reflect the result.
 */
#include "ui/TruckUpgradeItemModel.h"

#include "economy/IPlayerResourceService.h"
#include "economy/ITruckCharacteristicManager.h"

#include <cmath>

namespace game {

namespace {
// Halves to even, like the price and money comparison of the row.
double RoundEven(double v) { return std::nearbyint(v); }
// Halves away from zero, like the value labels.
std::string ValueText(double v) { return std::to_string(static_cast<long long>(std::round(v))); }
}  // namespace

TruckUpgradeItemModel::TruckUpgradeItemModel(const TruckUpgradeData& data, ITruckCharacteristicManager& characteristics,
                                             IPlayerResourceService& resources)
    : _data(data), _characteristics(characteristics), _resources(resources) {
    UpdateItem();
}

void TruckUpgradeItemModel::UpdateItem() {
    // Price and money are rounded the same way before they are compared; in the default rounding
    // mode 2.5 becomes 2 and 3.5 becomes 4.
    const double price = RoundEven(_characteristics.GetNextUpgradePrice(_data.Type));
    const double money = RoundEven(_resources.GetResourceAmount(GameResourcesType::MONEY));
    const std::int64_t count = _characteristics.GetUpgradeCount(_data.Type);
    const float value = _characteristics.GetValueByUpgradeCount(_data.Type, count, true);
    // A maximum of zero means no limit. With a maximum of 50, a value of 49 is still open and 50
    // is closed.
    _isOpen = _data.MaxValue == 0.0f || value < _data.MaxValue;
    _isInteractable = _isOpen && price <= money;
    _levelText = std::to_string(count);
    _priceText = _isOpen ? std::to_string(static_cast<long long>(price)) : "MAX";
    _currentValueText = ValueText(_characteristics.GetValue(_data.Type, true));
    _nextValueText = ValueText(_characteristics.GetValueByUpgradeCount(_data.Type, count + 1, true));
}

bool TruckUpgradeItemModel::Buy() {
    // The price is asked for again here instead of being taken from the last refresh, which holds
    // it only as rounded text.
    const bool bought =
        _resources.TrySpendResource(GameResourcesType::MONEY, _characteristics.GetNextUpgradePrice(_data.Type), true);
    if (bought) _characteristics.AppendUpgrade(_data.Type, TruckUpgradePlacement::TRUCK_UPGRADE_DIALOG);
    UpdateItem();
    return bought;
}

}  // namespace game
