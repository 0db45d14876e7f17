#pragma once
// TruckUpgradeItemModel: what one row of the truck upgrade dialog shows and how its buy button
// spends money; the widgets of the row read it after every refresh.
#include "economy/TruckUpgradeData.h"

#include <cstdint>
#include <string>

namespace game {

class IPlayerResourceService;
class ITruckCharacteristicManager;

class TruckUpgradeItemModel {
public:
    TruckUpgradeItemModel(const TruckUpgradeData& data, ITruckCharacteristicManager& characteristics,
                          IPlayerResourceService& resources);

    // Re-reads price, money, level and values.
    void UpdateItem();
    // Spends the next price in money; appends the upgrade only when the spend succeeded.
    bool Buy();

    TruckCharacteristicType Type() const { return _data.Type; }
    bool IsOpen() const { return _isOpen; }                  // below its maximum (or no maximum)
    bool IsInteractable() const { return _isInteractable; }  // open and affordable
    bool ShowsNextValue() const { return _isOpen; }          // money icon, arrow and next value
    const std::string& LevelText() const { return _levelText; }
    const std::string& PriceText() const { return _priceText; }  // "MAX" at the maximum
    const std::string& CurrentValueText() const { return _currentValueText; }
    const std::string& NextValueText() const { return _nextValueText; }

private:
    const TruckUpgradeData& _data;
    ITruckCharacteristicManager& _characteristics;
    IPlayerResourceService& _resources;
    bool _isOpen = false;
    bool _isInteractable = false;
    std::string _levelText, _priceText, _currentValueText, _nextValueText;
};

}  // namespace game
