/*
 * Loads the layout only for its exceptions and turns them into lines of the caller's list.
 */
#include "world/HomeAreaDataCheck.h"

#include "core/utils/ContentReader.h"
#include "world/HomeArea.h"

namespace game {

bool CheckHomeAreaData(const std::filesystem::path& assetsDir, std::vector<std::string>& problems) {
    // The list may arrive with earlier entries, so success means it did not grow.
    const std::size_t before = problems.size();
    try {
        HomeAreaLayout::Load(assetsDir / HomeAreaLayout::FileName);
    } catch (const ContentError& e) {
        problems.insert(problems.end(), e.Problems().begin(), e.Problems().end());
    } catch (const std::exception& e) {
        problems.emplace_back(e.what());
    }
    return problems.size() == before;
}

}  // namespace game
