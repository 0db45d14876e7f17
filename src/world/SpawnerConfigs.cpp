/*
 * Turns the authored spawner list into a map with one plan for each spawner type. Load opens the
 * file, lets Read gather plans and problems, then throws if there were problems; a direct caller
 * of Read has to make that last check itself.
 */
#include "world/SpawnerConfigs.h"

#include "trash/TrashCatalog.h"

namespace game {

SpawnerConfigs SpawnerConfigs::Read(ContentReader& reader, const TrashCatalog& catalog) {
    SpawnerConfigs configs;
    ContentNode root = reader.Root();
    root.AllowOnly({"Spawners"});
    for (const ContentNode& node : root.Field("Spawners").Items(1)) {
        CompositeSpawnerData data = CompositeSpawnerData::Read(node, catalog);
        // Entries that read as NONE are left out, so two of them are not reported as planned
        // twice.
        if (data.Type == SpawnerType::NONE) continue;
        if (configs._plans.count(data.Type)) {
            node.Problem("spawner type '" + std::string(ToString(data.Type)) + "' is planned twice");
            continue;
        }
        configs._plans.emplace(data.Type, std::move(data));
    }
    return configs;
}

SpawnerConfigs SpawnerConfigs::Load(const std::filesystem::path& file, const TrashCatalog& catalog) {
    ContentReader reader(file);
    SpawnerConfigs configs = Read(reader, catalog);
    reader.ThrowIfProblems();
    return configs;
}

const CompositeSpawnerData* SpawnerConfigs::Find(SpawnerType type) const {
    auto it = _plans.find(type);
    return it == _plans.end() ? nullptr : &it->second;
}

const CompositeSpawnerData* SpawnerConfigs::Find(std::string_view typeName) const {
    // An unknown name gives nullptr, just like a known type without a plan.
    auto type = ParseSpawnerType(typeName);
    return type ? Find(*type) : nullptr;
}

}  // namespace game
