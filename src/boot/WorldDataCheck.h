#pragma once
// WorldDataCheck: --check-data for the world: the spawner plans, the world layout built in a
// scratch world, and the rules the layout must keep (every location once, opening levels within
// the experience table, a gate into every location but the home area, every spawner planned),
// and the truck upgrade dialog's layout.
#include <filesystem>
#include <string>
#include <vector>

namespace game {

// Appends one line per problem; true when there were none.
bool CheckWorldData(const std::filesystem::path& assetsDir, std::vector<std::string>& problems);

}  // namespace game
