#pragma once
// UiDataCheck: --check-data for the UI files outside the catalogue: every HUD template under
// ui/hud (built as the HUD builds it) and the addresses the settings and rate-us dialogs open.
#include <filesystem>
#include <string>
#include <vector>

namespace game {

// Appends one line per problem ("file: path: problem"); true when there were none.
bool CheckUiData(const std::filesystem::path& assetsDir, std::vector<std::string>& problems);

}  // namespace game
