#pragma once
// Game events of the economy, raised on GameEvents (core/utils/GameEvents.h).
#include "economy/GameResourcesType.h"
#include "economy/ResourceSupplierType.h"
#include "economy/TruckCharacteristicType.h"
#include "economy/TruckUpgradePlacement.h"

#include <cstdint>

namespace game {

// A resource was added to the player's totals (a sale, a reward, a find, a purchase, ...).
struct ResourceCollected {
    GameResourcesType Resource = GameResourcesType::NONE;
    ResourceSupplierType Source = ResourceSupplierType::NONE;
};

// A truck upgrade was bought; Level is the characteristic's upgrade count after it.
struct TruckUpgradeBought {
    TruckCharacteristicType Type = TruckCharacteristicType::NONE;
    std::int64_t Level = 0;
    TruckUpgradePlacement Placement = TruckUpgradePlacement::NONE;
};

// The player's level changed with experience gained; Level is the level now.
struct LevelReached {
    int Level = 0;
};

}  // namespace game
