#pragma once
// CheckEconomyData: loads every authored economy table strictly (for --check-data).
#include <filesystem>
#include <string>
#include <vector>

namespace game {

// Appends one line per problem ("file: path: problem"); returns true when there were none.
bool CheckEconomyData(const std::filesystem::path& assetsDir, std::vector<std::string>& problems);

}  // namespace game
