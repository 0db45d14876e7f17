/*
 * Fills the arcade core's tuning from a content file, starting from the struct's defaults. Read
 * leaves problems on the reader and Load throws them once all fields have been visited.
 */
#include "truck/MovementCoreConfig.h"

namespace game {

MovementCoreConfig MovementCoreConfig::Read(ContentReader& reader) {
    MovementCoreConfig c;
    ContentNode root = reader.Root();
    // "Core" names this core when the file is read as a model's movement config.
    root.AllowOnly({"Core", "MaxMovementSpeed", "MaxRotationSpeed", "AccelerationRate", "BrakingRate", "MinAngleDrift",
                    "MinDriftSpeed", "DriftBrakingRate"});
    // A missing key leaves the field untouched, so the default survives. The lower bound is 0 for
    // every field, and max is in the field's own unit.
    auto read = [&](const char* key, float& field, float max) {
        if (root.Has(key)) field = root.Field(key).AsFloat(0.0f, max);
    };
    read("MaxMovementSpeed", c.MaxMovementSpeed, 1000);
    read("MaxRotationSpeed", c.MaxRotationSpeed, 10000);
    read("AccelerationRate", c.AccelerationRate, 10000);
    read("BrakingRate", c.BrakingRate, 10000);
    read("MinAngleDrift", c.MinAngleDrift, 180);
    read("MinDriftSpeed", c.MinDriftSpeed, 1000);
    read("DriftBrakingRate", c.DriftBrakingRate, 10000);
    return c;
}

MovementCoreConfig MovementCoreConfig::Load(const std::filesystem::path& file) {
    ContentReader reader(file);
    MovementCoreConfig c = Read(reader);
    reader.ThrowIfProblems();
    return c;
}

}  // namespace game
