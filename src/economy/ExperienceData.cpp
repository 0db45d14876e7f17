/*
 * Turns the authored experience table into an ExperienceData. Read leaves problems in the reader
 * for a caller that wants to list them, while Load throws.
 */
#include "economy/ExperienceData.h"

namespace game {

ExperienceData ExperienceData::Read(ContentReader& reader) {
    ContentNode root = reader.Root();
    root.AllowOnly({"NecessaryExpForLevel"});
    std::vector<std::int64_t> table;
    auto items = root.Field("NecessaryExpForLevel").Items(MinEntries);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Entry 1 must be above 0 so that a new player is at level 1.
        const std::int64_t min = i == 0 ? 0 : 1;
        table.push_back(items[i].AsInt64(min, INT64_C(1'000'000'000'000)));
    }
    return ExperienceData(std::move(table));
}

ExperienceData ExperienceData::Load(const std::filesystem::path& file) {
    ContentReader reader(file);
    ExperienceData data = Read(reader);
    // Checked after the whole read, so problems from every entry are gathered first.
    reader.ThrowIfProblems();
    return data;
}

}  // namespace game
