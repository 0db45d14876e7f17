#pragma once
// ContentRules: the checks of authored content that no one table's reader can make — a range for
// every number of every content file, and references between files — run by --check-data and by
// the start alike.
#include <filesystem>
#include <string>
#include <vector>

namespace game {

// Every reference ({"ref": path}) of every JSON file under the assets folder without other keys,
// and every number within its range: one for all (a
// designer's number is never near 1e9), and for times, which are never negative, and periods,
// durations and lifetimes, which are never zero either (a loop over them would never wait).
void CheckContentRanges(const std::filesystem::path& assetsDir, std::vector<std::string>& problems);
// References across files that the readers take as text: each world boost spot in a location
// that exists, each one-time bonus with a SaveId of its own.
void CheckContentReferences(const std::filesystem::path& assetsDir, std::vector<std::string>& problems);

}  // namespace game
