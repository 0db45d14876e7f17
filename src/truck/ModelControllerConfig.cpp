#include "truck/ModelControllerConfig.h"

#include "truck/TruckModels.h"

#include <string>

namespace game {

ModelControllerConfig ModelControllerConfig::Default() {
    ModelControllerConfig c;
    c.ModelForUpgrades = {{0, AssetReference(std::string(truckmodels::Small))},
                          {10, AssetReference(std::string(truckmodels::Medium))},
                          {25, AssetReference(std::string(truckmodels::Large))}};
    return c;
}

}  // namespace game
