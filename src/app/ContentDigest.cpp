/*
 * Lists the regular files under a folder, sorts their relative paths and hashes one string that
 * joins every file's name, size and bytes.
 */
#include "app/ContentDigest.h"

#include "core/save/Md5.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace app {

std::string ContentDigest(const std::filesystem::path& assetsDir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(assetsDir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file()) files.push_back(fs::relative(it->path(), assetsDir));
    if (ec) throw std::runtime_error("cannot read the content in " + assetsDir.string() + ": " + ec.message());
    // Directory iteration comes in no fixed order, so without the sort the same files could give
    // different digests.
    std::sort(files.begin(), files.end());
    std::string all;
    for (auto& f : files) {
        std::ifstream in(assetsDir / f, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        // The size and the zero bytes keep neighbouring files apart: "a" holding "bc" adds a, NUL,
        // 2, NUL, bc.
        all += f.generic_string();
        all += '\0';
        all += std::to_string(bytes.str().size());
        all += '\0';
        all += bytes.str();
    }
    game::Md5 md5;
    return md5.ComputeHexString(all);
}

}  // namespace app
