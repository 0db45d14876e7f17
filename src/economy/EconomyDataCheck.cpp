/*
 * Runs each table's own Read and keeps only the problems its reader gathered, dropping the parsed
 * data. A faulty first table does not stop the second from being checked.
 */
#include "economy/EconomyDataCheck.h"

#include "core/utils/ContentReader.h"
#include "economy/ExperienceData.h"
#include "economy/TruckUpgradesData.h"

namespace game {

bool CheckEconomyData(const std::filesystem::path& assetsDir, std::vector<std::string>& problems) {
    // Problems already in the caller's list must not affect the result.
    const std::size_t before = problems.size();
    {
        ContentReader reader(assetsDir / ExperienceData::FileName);
        ExperienceData::Read(reader);
        problems.insert(problems.end(), reader.Problems().begin(), reader.Problems().end());
    }
    {
        ContentReader reader(assetsDir / TruckUpgradesData::FileName);
        TruckUpgradesData::Read(reader);
        problems.insert(problems.end(), reader.Problems().begin(), reader.Problems().end());
    }
    return problems.size() == before;
}

}  // namespace game
