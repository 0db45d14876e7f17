#pragma once
// TruckUpgradesData: the authored upgrade curves of all characteristics.
#include "core/utils/ContentReader.h"
#include "economy/TruckUpgradeData.h"

#include <filesystem>
#include <vector>

namespace game {

class TruckUpgradesData {
public:
    static constexpr const char* FileName = "economy/truck_upgrades.json";  // under the assets folder

    TruckUpgradesData() = default;
    explicit TruckUpgradesData(std::vector<TruckUpgradeData> upgrades) : _upgrades(std::move(upgrades)) {}

    // First record of that type; std::out_of_range when there is none.
    const TruckUpgradeData& GetDataByType(TruckCharacteristicType type) const;
    const TruckUpgradeData& operator[](TruckCharacteristicType type) const { return GetDataByType(type); }
    const std::vector<TruckUpgradeData>& GetAll() const { return _upgrades; }

    // Reads the curves, recording each problem on the reader. Every characteristic but NONE
    // must appear exactly once.
    static TruckUpgradesData Read(ContentReader& reader);
    static TruckUpgradesData Load(const std::filesystem::path& file);

private:
    std::vector<TruckUpgradeData> _upgrades;
};

}  // namespace game
