#pragma once
// ModelControllerConfig: which truck model applies from which total upgrade count (ascending).
#include "core/utils/AssetReference.h"
#include "core/utils/ContentReader.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace game {

struct ModelForUpgrade {
    std::int32_t UpgradesAmount = 0;  // total upgrades from which this model applies
    AssetReference ModelReference;
};

struct ModelControllerConfig {
    static constexpr const char* FileName = "truck/models.json";  // under the assets folder
    // The movement config every truck uses (a file under the assets folder; its "Core" picks the core).
    std::string MovementCoreConfig = "truck/movement.json";
    std::vector<ModelForUpgrade> ModelForUpgrades;

    // At least one entry, amounts ascending, models known to the model builder; each problem is
    // reported with its path.
    static ModelControllerConfig Read(ContentReader& reader);
    // Throws naming the file and every problem.
    static ModelControllerConfig Load(const std::filesystem::path& file);

    // The game's progression: the small truck from the start, the rear loader from 10 upgrades,
    // the hauler from 25.
    static ModelControllerConfig Default();
};

}  // namespace game
