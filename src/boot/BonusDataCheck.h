#pragma once
// BonusDataCheck: --check-data for the bonuses and quests: the content file, every prefab it names
// (bonus kinds, characters, the quest object), the reward dialog and the speech panel.
#include <filesystem>
#include <string>
#include <vector>

namespace game {

// Appends every problem; true when there were none.
bool CheckBonusData(const std::filesystem::path& assetsDir, std::vector<std::string>& problems);

}  // namespace game
