#pragma once
// EngineDataCheck: --check-data for the content the engine reads by itself: the physics layer
// table (and the layers the game looks up by name), every sound recipe (synthesised as at start)
// and the sprite atlases.
#include <filesystem>
#include <string>
#include <vector>

namespace game {

// Appends one line per problem ("file: path: problem"); true when there were none.
bool CheckEngineData(const std::filesystem::path& assetsDir, std::vector<std::string>& problems);

}  // namespace game
