#pragma once
// AssetLoaderTools: the asset-group labels preloaded at boot, in order ("Atlas" twice on purpose:
// the progress is spread over four steps).
#include <array>
#include <string>

namespace game {

class AssetLoaderTools {
public:
    static constexpr std::array<const char*, 4> PreloadLabels = {"TruckModel", "Dialog", "Atlas", "Atlas"};
    const std::array<const char*, 4>& GetPreloadLabels() const { return PreloadLabels; }
    std::string GetPreloadLabel(int index) const { return PreloadLabels.at(static_cast<std::size_t>(index)); }
};

}  // namespace game
