#pragma once
// CheckBotsData: loads the bots' balance table and animator graphs strictly and checks that they
// fit together and with the world (for --check-data).
#include <filesystem>
#include <string>
#include <vector>

namespace game {

// Appends one line per problem ("file: path: problem"); true when there were none.
bool CheckBotsData(const std::filesystem::path& assetsDir, std::vector<std::string>& problems);

}  // namespace game
