#pragma once
// UpgradeableTruckModule: base of the truck's logic modules whose numbers come from characteristics.
#include "economy/ITruckCharacteristicManager.h"

namespace game {

class UpgradeableTruckModule {
public:
    virtual ~UpgradeableTruckModule();
    // Subscribes to upgrades and modifier changes and reads the current values once.
    void SetCharacteristicsManager(ITruckCharacteristicManager& manager);
    ITruckCharacteristicManager* CharacteristicsManager() const { return _manager; }
    virtual void UpdateCharacteristicsValue(TruckCharacteristicType type) = 0;

protected:
    ITruckCharacteristicManager* _manager = nullptr;

private:
    engine::ScopedConnection _upgraded;
    engine::ScopedConnection _modifiers;
};

}  // namespace game
