#pragma once
// CheckHomeAreaData: loads the home area's layout strictly (for --check-data).
#include <filesystem>
#include <string>
#include <vector>

namespace game {

// Appends one line per problem ("file: path: problem"); true when there were none.
bool CheckHomeAreaData(const std::filesystem::path& assetsDir, std::vector<std::string>& problems);

}  // namespace game
