#pragma once
// SpawnerConfigs: the production plans of every composite spawner (assets/world/spawners.json),
// one per SpawnerType, loaded strictly against the trash catalogue.
#include "core/utils/ContentReader.h"
#include "trash/CompositeSpawnerData.h"

#include <filesystem>
#include <map>

namespace game {

class TrashCatalog;

class SpawnerConfigs {
public:
    static constexpr const char* FileName = "world/spawners.json";  // under the assets folder

    // Records every problem on the reader (also a type planned twice).
    static SpawnerConfigs Read(ContentReader& reader, const TrashCatalog& catalog);
    // Throws ContentError listing the problems.
    static SpawnerConfigs Load(const std::filesystem::path& file, const TrashCatalog& catalog);

    // The plan of `type`; nullptr when none is authored. Addresses stay valid for the object's life.
    const CompositeSpawnerData* Find(SpawnerType type) const;
    const CompositeSpawnerData* Find(std::string_view typeName) const;
    const std::map<SpawnerType, CompositeSpawnerData>& All() const { return _plans; }

private:
    std::map<SpawnerType, CompositeSpawnerData> _plans;
};

}  // namespace game
