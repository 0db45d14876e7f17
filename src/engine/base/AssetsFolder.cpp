/*
 * Chooses the folder assets are read from and lists the JSON files in one of its subfolders. A
 * failed lookup of the executable falls through to `built`, while a subfolder that cannot be
 * opened gives an empty list and a line in `problems`.
 */
#include "engine/base/AssetsFolder.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace engine {

std::filesystem::path FallbackAssetsFolder(const std::filesystem::path& built) {
    if (const char* env = std::getenv("JH_ASSETS"); env && *env) return env;
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // The catalog must be there too, so an unrelated folder named assets is passed over.
    if (!ec && std::filesystem::exists(exe.parent_path() / "assets" / "catalog.json", ec)) return exe.parent_path() / "assets";
    return built;
}

std::vector<std::filesystem::path> JsonFilesIn(const std::filesystem::path& assetsDir, const std::string& folder,
                                               std::vector<std::string>& problems) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(assetsDir / folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    if (ec) problems.push_back(folder + ": cannot list the folder (" + ec.message() + ")");
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace engine
