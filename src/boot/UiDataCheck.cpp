/*
 * Parses each JSON file in the HUD folder and builds it in a scratch world, then loads the
 * external addresses. Both steps append to the caller's problem list, and the result comes from
 * comparing its length before and after. A bad template is recorded and the loop goes on with the
 * next file.
 */
#include "boot/UiDataCheck.h"

#include "boot/BootComponents.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/SceneDocument.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "hud/HudInstaller.h"
#include "ui/ExternalLinks.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace game {

namespace {

// The HUD reads its layout and view templates by file name; each must build cleanly on its own.
void CheckHudTemplates(const std::filesystem::path& assetsDir, std::vector<std::string>& problems) {
    const std::string folder = HudInstaller::DefaultFolder;
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception; the hud.json test below then reports it.
    for (const auto& entry : std::filesystem::directory_iterator(assetsDir / folder, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified, so sorting keeps the report in the same order from run to
    // run.
    std::sort(files.begin(), files.end());
    if (!std::filesystem::is_regular_file(assetsDir / folder / "hud.json", ec))
        problems.push_back(folder + "/hud.json: missing (the HUD's layout)");
    engine::ComponentRegistry registry;
    RegisterBootComponents(registry);
    for (const auto& f : files) {
        const std::string name = folder + "/" + f.filename().string();
        std::ifstream in(f);
        nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        if (doc.is_discarded()) {
            problems.push_back(name + ": not valid JSON");
            continue;
        }
        engine::World scratch;
        engine::Log::SetQuiet(true);
        // Catching here keeps the remaining files checked and lets the log be switched back on
        // after a failed build.
        try {
            engine::SceneDocument::BuildPrefab(scratch, registry, doc, name, nullptr, nullptr, problems);
        } catch (const std::exception& e) {
            problems.push_back(name + ": " + e.what());
        }
        engine::Log::SetQuiet(false);
    }
}

}  // namespace

bool CheckUiData(const std::filesystem::path& assetsDir, std::vector<std::string>& problems) {
    const std::size_t before = problems.size();
    CheckHudTemplates(assetsDir, problems);
    ExternalLinks::Load(assetsDir, problems);
    return problems.size() == before;
}

}  // namespace game
