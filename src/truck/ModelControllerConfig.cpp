/*
 * Turns a content file into the table that maps upgrade totals to truck models, and can also build
 * a fixed table in code. Read records problems on the reader and keeps going, so several faults
 * can be reported together. Load is the step that throws afterwards, which means a caller of Read
 * alone must call ThrowIfProblems before relying on the result.
 */
#include "truck/ModelControllerConfig.h"

#include "truck/TruckModels.h"

#include <string>

namespace game {

ModelControllerConfig ModelControllerConfig::Read(ContentReader& reader) {
    ModelControllerConfig c;
    ContentNode root = reader.Root();
    root.AllowOnly({"MovementCoreConfig", "ModelForUpgrades"});
    if (root.Has("MovementCoreConfig")) {
        ContentNode core = root.Field("MovementCoreConfig");
        c.MovementCoreConfig = core.AsString(false);
        // A name inside the assets folder: no absolute paths, no way up.
        const std::filesystem::path p(c.MovementCoreConfig);
        // Both tests are needed: "truck/../../x.json" is relative, yet its ".." parts could climb
        // out of the folder.
        bool inside = !p.is_absolute() && !c.MovementCoreConfig.empty();
        for (const auto& part : p)
            if (part == "..") inside = false;
        if (!inside) {
            core.Problem("expected a file under the assets folder, like \"truck/movement.json\"");
            c.MovementCoreConfig = ModelControllerConfig().MovementCoreConfig;
        }
    }
    // Starting below the lower bound of 0 lets a first amount of 0 pass. Equal amounts fail too:
    // 0, 10, 10 is reported at the third entry.
    std::int64_t previous = -1;
    for (ContentNode& item : root.Field("ModelForUpgrades").Items(1)) {
        item.AllowOnly({"UpgradesAmount", "ModelReference"});
        ModelForUpgrade m;
        m.UpgradesAmount = static_cast<std::int32_t>(item.Field("UpgradesAmount").AsInt64(0, 100000));
        m.ModelReference = AssetReference(item.Field("ModelReference").AsString(false));
        if (m.UpgradesAmount <= previous) item.Field("UpgradesAmount").Problem("amounts must be in ascending order");
        // An empty reference skips the lookup, so it gets no unknown-model message here.
        if (!m.ModelReference.IsEmpty() && !IsKnownTruckModel(m.ModelReference.AssetGUID))
            item.Field("ModelReference").Problem("unknown truck model \"" + m.ModelReference.AssetGUID + "\"");
        previous = m.UpgradesAmount;
        c.ModelForUpgrades.push_back(std::move(m));
    }
    return c;
}

ModelControllerConfig ModelControllerConfig::Load(const std::filesystem::path& file) {
    ContentReader reader(file);
    ModelControllerConfig c = Read(reader);
    reader.ThrowIfProblems();
    return c;
}

ModelControllerConfig ModelControllerConfig::Default() {
    ModelControllerConfig c;
    c.ModelForUpgrades = {{0, AssetReference(std::string(truckmodels::Small))},
                          {10, AssetReference(std::string(truckmodels::Medium))},
                          {25, AssetReference(std::string(truckmodels::Large))}};
    return c;
}

}  // namespace game
