#pragma once
// SaveSnapshot: the save database as one block of bytes, taken consistently (the write-ahead log
// included) before the game opens it, and written back as a file for a replay.
#include <filesystem>
#include <optional>
#include <string>

namespace app {

// None when there is no save. A save SQLite cannot read is taken byte for byte, so a replay meets
// the same damage.
std::optional<std::string> CaptureSave(const std::filesystem::path& saveFile);
// Throws std::runtime_error when the file cannot be written.
void RestoreSave(const std::string& bytes, const std::filesystem::path& saveFile);

}  // namespace app
