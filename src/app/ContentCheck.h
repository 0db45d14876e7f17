#pragma once
// ContentCheck: the check of every authored file, on --check-data, at start (skipped when the same
// content passed before) and before a live reload.
#include <filesystem>
#include <string>
#include <vector>

namespace app {

// The authored content folder ($JH_ASSETS, next to the executable, or the source tree).
std::filesystem::path AssetsDir();
// Loads every authored file; one line per problem ("file: path: problem").
std::vector<std::string> ContentProblems(const std::filesystem::path& assets);
// ContentProblems for a normal start: skipped when a record in cacheDir says the same content, read
// by the same build, was clean before (a record that does not match is ignored); a clean result is
// recorded. An empty cacheDir always checks.
std::vector<std::string> StartContentProblems(const std::filesystem::path& assets, const std::filesystem::path& cacheDir);
// Prints ContentProblems; returns the exit code.
int CheckData(const std::filesystem::path& assets);

}  // namespace app
