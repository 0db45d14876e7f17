#pragma once
// CheckTruckData: loads the truck's and the trash's authored tables strictly (for --check-data).
#include <filesystem>
#include <string>
#include <vector>

namespace game {

// Appends one line per problem ("file: path: problem"); true when there were none.
bool CheckTruckData(const std::filesystem::path& assetsDir, std::vector<std::string>& problems);

}  // namespace game
