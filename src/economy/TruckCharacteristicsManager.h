#pragma once
// TruckCharacteristicsManager: keeps the player truck's upgrade counts in the store and turns
// them into values and prices from the authored curves. It neither spends money nor enforces
// the cap on buying; its callers do.
#include "core/save/IDataProvider.h"
#include "economy/ITruckCharacteristicManager.h"
#include "economy/TruckUpgradesData.h"

#include <map>
#include <string>

namespace game {

class TruckCharacteristicsManager final : public ITruckCharacteristicManager {
public:
    static constexpr const char* UPGRADE_PREF = "TruckCharacteristic.";

    // The upgrade data is authored content and must outlive the manager.
    TruckCharacteristicsManager(IDataProvider& dataProvider, const TruckUpgradesData& truckUpgradeData);

    DictionaryModifiersHandler<int>& Modifiers() override { return _modifiers; }
    // Stores the new count, reports UPGRADE_TRUCK, then raises TruckUpgraded.
    void AppendUpgrade(TruckCharacteristicType type, TruckUpgradePlacement placement) override;
    double GetNextUpgradePrice(TruckCharacteristicType type) override;
    float GetValue(TruckCharacteristicType type, bool withModifiers) override;
    float GetValueByUpgradeCount(TruckCharacteristicType type, std::int64_t upgradeCount, bool withModifiers) override;
    std::int64_t GetUpgradeCount(TruckCharacteristicType type) override;
    void ResetUpgrade(TruckCharacteristicType type) override;
    std::int64_t GetTotalUpgradesCount() override { return _totalUpgradesCount; }

    void InitHashedUpgradesCount();
    double GetUpgradePriceByCount(TruckCharacteristicType type, std::int64_t count) const;
    // Capped and at (or past) the cap with modifiers: the dialog and badge stop offering it.
    bool IsMaxed(TruckCharacteristicType type);

    static std::string UpgradeKey(TruckCharacteristicType type);

private:
    IDataProvider& _dataProvider;
    const TruckUpgradesData& _truckUpgradeData;
    DictionaryModifiersHandler<int> _modifiers;
    std::map<TruckCharacteristicType, std::int64_t> _hashedUpgradesCount;
    std::int64_t _totalUpgradesCount = 0;
};

}  // namespace game
