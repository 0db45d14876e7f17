/*
 * Reads and writes upgrade counts in the data provider and feeds them into the authored curves to
 * get values and prices. Single counts are read from the store on each query, while the grand
 * total is a running sum held in memory. AppendUpgrade and ResetUpgrade therefore have to change
 * both sides together.
 */
#include "economy/TruckCharacteristicsManager.h"

#include "core/utils/GameEvents.h"
#include "economy/EconomyEvents.h"

#include <algorithm>
#include <cmath>

namespace game {

TruckCharacteristicsManager::TruckCharacteristicsManager(IDataProvider& dataProvider, const TruckUpgradesData& truckUpgradeData)
    : _dataProvider(dataProvider), _truckUpgradeData(truckUpgradeData) {
    // The handler reports integer keys; this forwards them as characteristics. The lambda captures
    // this, so the manager must stay at the same address while subscribed.
    _modifiers.ModifiersChanged.Subscribe(
        [this](int key) { ModifiersChanged.Invoke(static_cast<TruckCharacteristicType>(key)); });
    InitHashedUpgradesCount();
}

std::string TruckCharacteristicsManager::UpgradeKey(TruckCharacteristicType type) {
    return std::string(UPGRADE_PREF) + std::string(ToString(type));
}

// Starts from zero, so calling it again rebuilds the total instead of doubling it.
void TruckCharacteristicsManager::InitHashedUpgradesCount() {
    _hashedUpgradesCount.clear();
    _totalUpgradesCount = 0;
    for (auto type : AllTruckCharacteristicTypes) {
        const std::int64_t count = GetUpgradeCount(type);
        _hashedUpgradesCount[type] = count;
        _totalUpgradesCount += count;
    }
}

void TruckCharacteristicsManager::AppendUpgrade(TruckCharacteristicType type, TruckUpgradePlacement placement) {
    // The count is stored before anything is raised, so listeners that query the manager see the
    // new level.
    const std::int64_t n = _dataProvider.AppendLong(UpgradeKey(type), 1);
    ++_hashedUpgradesCount[type];
    ++_totalUpgradesCount;
    GameEvents::Raise(TruckUpgradeBought{type, n, placement});
    TruckUpgraded.Invoke(type);
}

double TruckCharacteristicsManager::GetUpgradePriceByCount(TruckCharacteristicType type, std::int64_t count) const {
    const TruckUpgradeData& d = _truckUpgradeData[type];
    // With base 100, add 50 and coefficient 2, a count of 3 costs 100 + 50 * 9 = 550.
    const float price = d.PriceBase + d.PriceAdd * std::pow(static_cast<float>(count), d.PriceCoefficient);
    return static_cast<double>(price);
}

double TruckCharacteristicsManager::GetNextUpgradePrice(TruckCharacteristicType type) {
    return GetUpgradePriceByCount(type, GetUpgradeCount(type));
}

float TruckCharacteristicsManager::GetValueByUpgradeCount(TruckCharacteristicType type, std::int64_t upgradeCount,
                                                          bool withModifiers) {
    const TruckUpgradeData& d = _truckUpgradeData[type];
    const float base = d.ValueBase + d.ValueAdd * std::pow(static_cast<float>(upgradeCount), d.ValueCoefficient);
    float result = base;
    // The bonus is taken from the uncapped base and the cap applied last: base 8 plus bonus 4
    // under a cap of 10 gives 10.
    if (withModifiers)
        result += static_cast<float>(_modifiers.GetModifiersTotalValue(static_cast<int>(type), static_cast<double>(base)));
    if (d.MaxValue == 0.0f) return result;
    return std::min(result, d.MaxValue);
}

float TruckCharacteristicsManager::GetValue(TruckCharacteristicType type, bool withModifiers) {
    return GetValueByUpgradeCount(type, GetUpgradeCount(type), withModifiers);
}

std::int64_t TruckCharacteristicsManager::GetUpgradeCount(TruckCharacteristicType type) {
    return _dataProvider.GetLong(UpgradeKey(type));
}

void TruckCharacteristicsManager::ResetUpgrade(TruckCharacteristicType type) {
    // The old count has to be subtracted before the store is zeroed, or the total would keep it.
    _totalUpgradesCount -= GetUpgradeCount(type);
    _hashedUpgradesCount[type] = 0;
    _dataProvider.SetLong(UpgradeKey(type), 0);
    TruckUpgraded.Invoke(type);
}

bool TruckCharacteristicsManager::IsMaxed(TruckCharacteristicType type) {
    const TruckUpgradeData& d = _truckUpgradeData[type];
    // Modifiers count here, so a temporary bonus alone can make a characteristic maxed until it is
    // removed.
    return d.HasMaxValue() && d.MaxValue <= GetValue(type, true);
}

}  // namespace game
