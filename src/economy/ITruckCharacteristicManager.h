/*
 * Lets callers buy, reset and query truck upgrades without knowing how counts are stored or which
 * curves produce the numbers.
 */
#pragma once
// ITruckCharacteristicManager: upgrade counts, values and prices of the truck's characteristics.
#include "economy/DictionaryModifiersHandler.h"
#include "economy/TruckCharacteristicType.h"
#include "economy/TruckUpgradePlacement.h"
#include "engine/base/Event.h"

#include <cstdint>

namespace game {

class ITruckCharacteristicManager {
public:
    virtual ~ITruckCharacteristicManager() = default;

    // Carries the characteristic whose upgrade count changed, so listeners can refresh just that
    // one.
    engine::Event<TruckCharacteristicType> TruckUpgraded;
    engine::Event<TruckCharacteristicType> ModifiersChanged;

    // Keyed by the characteristic's integer value.
    virtual DictionaryModifiersHandler<int>& Modifiers() = 0;
    virtual void AppendUpgrade(TruckCharacteristicType type, TruckUpgradePlacement placement) = 0;
    // Depends on the current count, so it has to be asked again after each upgrade.
    virtual double GetNextUpgradePrice(TruckCharacteristicType type) = 0;
    virtual float GetValue(TruckCharacteristicType type, bool withModifiers) = 0;
    // Takes the count explicitly, so a caller can preview a value, such as the current count plus
    // one, without buying.
    virtual float GetValueByUpgradeCount(TruckCharacteristicType type, std::int64_t upgradeCount, bool withModifiers) = 0;
    virtual std::int64_t GetUpgradeCount(TruckCharacteristicType type) = 0;
    virtual void ResetUpgrade(TruckCharacteristicType type) = 0;
    virtual std::int64_t GetTotalUpgradesCount() = 0;
};

}  // namespace game
