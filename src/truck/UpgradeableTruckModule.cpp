#include "truck/UpgradeableTruckModule.h"

namespace game {

UpgradeableTruckModule::~UpgradeableTruckModule() = default;

void UpgradeableTruckModule::SetCharacteristicsManager(ITruckCharacteristicManager& manager) {
    _manager = &manager;
    // Scoped so a module that dies before the manager (tests, scene teardown) is never called.
    _upgraded = manager.TruckUpgraded.Connect([this](TruckCharacteristicType t) { UpdateCharacteristicsValue(t); });
    _modifiers = manager.ModifiersChanged.Connect([this](TruckCharacteristicType t) { UpdateCharacteristicsValue(t); });
    UpdateCharacteristicsValue(TruckCharacteristicType::NONE);
}

}  // namespace game
