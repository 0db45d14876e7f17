#pragma once
// TutorialDataCheck: --check-data for the tutorial: its step data reads, every step that shows a
// hint has one, and everything the sequences look up exists in the authored content: the tasks,
// the prepared quests, the HUD items, the named positions and item, the UI targets' objects, the
// bot spawn point and the polygon location's spawners and exchanger.
#include <filesystem>
#include <string>
#include <vector>

namespace game {

// Appends one line per problem; true when there were none.
bool CheckTutorialData(const std::filesystem::path& assetsDir, std::vector<std::string>& problems);

}  // namespace game
