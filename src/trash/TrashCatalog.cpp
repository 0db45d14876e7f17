/*
 * Turns the authored trash JSON into config and pair records and answers lookups on them by name
 * or type. Load opens the file and hands a reader to Read, which fills the catalog and notes
 * problems on the reader; Load then throws if there were any. Configs are read before pairs
 * because each pair is linked by pointer to a config already in the catalog. Both lists are
 * deques, so appending to them or moving the catalog leaves those pointers valid.
 */
#include "trash/TrashCatalog.h"

#include "engine/base/NamedEnum.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace game {

// Built on the first call and shared afterwards. The views point at string literals, so they stay
// valid for the whole run.
const std::vector<std::string_view>& TrashCatalog::KnownModels() {
    static const std::vector<std::string_view> models{"trash_bag",   "trash_barrel",    "trash_tyre",
                                                      "trash_box",   "trash_can",       "trash_bottles",
                                                      "trash_scrap", "trash_appliance", "trash_gold"};
    return models;
}

// Does not stop at a bad value: the problem is recorded and reading goes on, so one pass can list
// several. A caller using Read directly must check the reader before relying on the result.
TrashCatalog TrashCatalog::Read(ContentReader& reader) {
    TrashCatalog catalog;
    ContentNode root = reader.Root();
    root.AllowOnly({"Configs", "ModelPairs"});
    std::set<std::string> names;
    for (const ContentNode& item : root.Field("Configs").Items(1)) {
        item.AllowOnly({"Name", "Type", "Experience", "BaseCost", "CollectionResistance", "OccupiedVolumeOfStorage",
                        "ContainedResourceType", "ResourceAmount"});
        TrashConfig c;
        c.Name = item.Field("Name").AsString(false);
        // insert reports false in second when the name is already in the set, so the second of two
        // equal names is flagged, not the first. Empty names skip this check.
        if (!c.Name.empty() && !names.insert(c.Name).second) item.Field("Name").Problem("name appears twice");
        ContentNode typeNode = item.Field("Type");
        std::string typeName = typeNode.AsString();
        if (typeNode.IsValid()) {
            auto type = ParseTrashType(typeName);
            // NONE parses as a valid enum name but is refused here, because it is also the default
            // that marks a type as not set.
            if (!type || *type == TrashType::NONE)
                typeNode.Problem(fmt::format("\"{}\" is not a trash type", typeName));
            else
                c.Type = *type;
        }
        c.Experience = item.Field("Experience").AsInt64(0, 1'000'000'000);
        c.BaseCost = item.Field("BaseCost").AsDouble(0, 1e12);
        c.CollectionResistance = item.Field("CollectionResistance").AsFloat(0.001f, 1e6f);
        c.OccupiedVolumeOfStorage = item.Field("OccupiedVolumeOfStorage").AsInt64(0, 1'000'000);
        ContentNode resNode = item.Field("ContainedResourceType");
        std::string resName = resNode.AsString();
        if (resNode.IsValid()) {
            auto res = engine::ParseEnum<GameResourcesType>(resName);
            // Only REAL_MONEY and AD are refused among the parsed values; NONE passes, for trash
            // that contains no resource.
            if (!res || *res == GameResourcesType::REAL_MONEY || *res == GameResourcesType::AD)
                resNode.Problem(fmt::format("\"{}\" is not a resource a trash can contain", resName));
            else
                c.ContainedResourceType = *res;
        }
        c.ResourceAmount = item.Field("ResourceAmount").AsInt64(0, 1'000'000);
        // The config is stored even if it had problems, so pairs that name it still resolve and do
        // not add a misleading second problem.
        catalog._configs.push_back(std::move(c));
    }
    std::set<std::string> pairNames;
    for (const ContentNode& item : root.Field("ModelPairs").Items(1)) {
        item.AllowOnly({"Name", "Config", "ModelRef"});
        TrashModelPair p;
        p.Name = item.Field("Name").AsString(false);
        if (!p.Name.empty() && !pairNames.insert(p.Name).second) item.Field("Name").Problem("name appears twice");
        ContentNode configNode = item.Field("Config");
        std::string configName = configNode.AsString(false);
        // Points into the catalog's own deque, and is null when no config has that name.
        p.Config = catalog.FindConfig(configName);
        // Reported only when a usable, non-empty name found nothing.
        if (configNode.IsValid() && !configName.empty() && !p.Config)
            configNode.Problem(fmt::format("no config named \"{}\"", configName));
        ContentNode modelNode = item.Field("ModelRef");
        p.ModelRef = modelNode.AsString(false);
        const auto& known = KnownModels();
        if (!p.ModelRef.empty() && std::find(known.begin(), known.end(), p.ModelRef) == known.end())
            modelNode.Problem(fmt::format("\"{}\" is not a trash model", p.ModelRef));
        catalog._pairs.push_back(std::move(p));
    }
    return catalog;
}

TrashCatalog TrashCatalog::Load(const std::filesystem::path& file) {
    ContentReader reader(file);
    TrashCatalog catalog = Read(reader);
    reader.ThrowIfProblems();
    return catalog;
}

// emplace_back on a deque does not move existing elements. Names are not checked here; with
// duplicates, the Find methods return the first one added.
const TrashConfig& TrashCatalog::AddConfig(TrashConfig config) { return _configs.emplace_back(std::move(config)); }
const TrashModelPair& TrashCatalog::AddPair(TrashModelPair pair) { return _pairs.emplace_back(std::move(pair)); }

const TrashConfig* TrashCatalog::FindConfig(std::string_view name) const {
    for (auto& c : _configs)
        if (c.Name == name) return &c;
    return nullptr;
}
const TrashConfig* TrashCatalog::FindConfigByType(TrashType type) const {
    for (auto& c : _configs)
        if (c.Type == type) return &c;
    return nullptr;
}
const TrashModelPair* TrashCatalog::FindPair(std::string_view name) const {
    for (auto& p : _pairs)
        if (p.Name == name) return &p;
    return nullptr;
}
// Pairs without a config are skipped, since Config may be null.
const TrashModelPair* TrashCatalog::FindPairByType(TrashType type) const {
    for (auto& p : _pairs)
        if (p.Config && p.Config->Type == type) return &p;
    return nullptr;
}

}  // namespace game
