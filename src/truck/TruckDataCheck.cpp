/*
 * Loads the tables one after another only to see whether loading throws; the loaded objects are
 * dropped. Each load has its own guard, so a broken table does not hide the problems of those
 * after it.
 */
#include "truck/TruckDataCheck.h"

#include "core/utils/ContentReader.h"
#include "trash/TrashCatalog.h"
#include "truck/ModelControllerConfig.h"
#include "truck/MovementCoreConfig.h"
#include "truck/MovementCoreConfigAbstract.h"
#include "truck/TruckTuning.h"

#include <functional>

namespace game {

namespace {
void CheckTruckTable(std::vector<std::string>& problems, const std::function<void()>& load) {
    try {
        load();
    } catch (const ContentError& e) {
        // A ContentError can carry several problems and each becomes an entry; other standard
        // exceptions give one.
        problems.insert(problems.end(), e.Problems().begin(), e.Problems().end());
    } catch (const std::exception& e) {
        problems.emplace_back(e.what());
    }
}
}  // namespace

bool CheckTruckData(const std::filesystem::path& assetsDir, std::vector<std::string>& problems) {
    // The list may arrive with entries from other checks, so success means it has not grown.
    const std::size_t before = problems.size();
    CheckTruckTable(problems, [&] { TrashCatalog::Load(assetsDir / TrashCatalog::FileName); });
    CheckTruckTable(problems, [&] { MovementCoreConfig::Load(assetsDir / MovementCoreConfig::FileName); });
    CheckTruckTable(problems, [&] {
        // This config names the movement table to load next, so if it fails that table is not
        // tried.
        const ModelControllerConfig models = ModelControllerConfig::Load(assetsDir / ModelControllerConfig::FileName);
        MovementCoreConfigAbstract::Load(assetsDir / models.MovementCoreConfig);
    });
    CheckTruckTable(problems, [&] { SciFiMovementCoreConfig::Load(assetsDir / SciFiMovementCoreConfig::FileName); });
    CheckTruckTable(problems, [&] { TruckTuning::Load(assetsDir / TruckTuning::FileName); });
    return problems.size() == before;
}

}  // namespace game
