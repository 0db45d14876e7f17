#pragma once
// AssetsFolder: the content a process reads when nothing handed it a folder (a test, a tool, a
// library's fallback): $JH_ASSETS, else the assets folder next to the executable, else `built`
// (the source tree the build came from), as the game itself looks for it.
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

std::filesystem::path FallbackAssetsFolder(const std::filesystem::path& built);

// The .json files directly in `assetsDir / folder`, sorted by name so loading and its messages
// come in one order; a folder that cannot be listed adds "<folder>: cannot list the folder (...)".
std::vector<std::filesystem::path> JsonFilesIn(const std::filesystem::path& assetsDir, const std::string& folder,
                                               std::vector<std::string>& problems);

}  // namespace engine
