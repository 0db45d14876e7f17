#pragma once
// ModelControllerConfig: which truck model applies from which total upgrade count (ascending).
#include "core/AssetReference.h"

#include <cstdint>
#include <vector>

namespace game {

struct ModelForUpgrade {
    std::int32_t UpgradesAmount = 0;  // total upgrades from which this model applies
    AssetReference ModelReference;
};

struct ModelControllerConfig {
    std::vector<ModelForUpgrade> ModelForUpgrades;

    // The game's progression: the small truck from the start, the rear loader from 10 upgrades,
    // the hauler from 25.
    static ModelControllerConfig Default();
};

}  // namespace game
