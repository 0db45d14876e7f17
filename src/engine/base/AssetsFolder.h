#pragma once
// AssetsFolder: the content a process reads when nothing handed it a folder (a test, a tool, a
// library's fallback): $JH_ASSETS, else the assets folder next to the executable, else `built`
// (the source tree the build came from), as the game itself looks for it.
#include <filesystem>

namespace engine {

std::filesystem::path FallbackAssetsFolder(const std::filesystem::path& built);

}  // namespace engine
