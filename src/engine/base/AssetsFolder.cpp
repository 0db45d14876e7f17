#include "engine/base/AssetsFolder.h"

#include <cstdlib>
#include <system_error>

namespace engine {

std::filesystem::path FallbackAssetsFolder(const std::filesystem::path& built) {
    if (const char* env = std::getenv("JH_ASSETS"); env && *env) return env;
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && std::filesystem::exists(exe.parent_path() / "assets" / "catalog.json", ec)) return exe.parent_path() / "assets";
    return built;
}

}  // namespace engine
