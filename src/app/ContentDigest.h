#pragma once
// ContentDigest: one MD5 over every authored file (relative path and bytes, in path order), so a
// recording made against other content is recognised before it is replayed.
#include <filesystem>
#include <string>

namespace app {

// Throws std::runtime_error when the folder cannot be read.
std::string ContentDigest(const std::filesystem::path& assetsDir);

}  // namespace app
