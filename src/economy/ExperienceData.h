#pragma once
// ExperienceData: the authored experience table. Entry k is the experience from level k to k+1
// for k = 1..8; entry 0 is never read (levels 10+ follow a formula).
#include "core/utils/ContentReader.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace game {

class ExperienceData {
public:
    static constexpr const char* FileName = "economy/experience.json";  // under the assets folder
    static constexpr std::size_t MinEntries = 9;

    ExperienceData() = default;
    explicit ExperienceData(std::vector<std::int64_t> necessaryExpForLevel)
        : _necessaryExpForLevel(std::move(necessaryExpForLevel)) {}

    const std::vector<std::int64_t>& NecessaryExpForLevel() const { return _necessaryExpForLevel; }

    // Reads the table, recording each problem on the reader.
    static ExperienceData Read(ContentReader& reader);
    // Loads the file; throws ContentError naming every problem.
    static ExperienceData Load(const std::filesystem::path& file);

private:
    std::vector<std::int64_t> _necessaryExpForLevel;
};

}  // namespace game
