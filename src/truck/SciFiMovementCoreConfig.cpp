/*
 * Reads the hover truck's tuning from a content file, limiting the fields to a known set and
 * giving each number a permitted range; "Core" is accepted but its value is not used here.
 */
#include "truck/SciFiMovementCoreConfig.h"

namespace game {

SciFiMovementCoreConfig SciFiMovementCoreConfig::Read(ContentReader& reader) {
    SciFiMovementCoreConfig c;
    ContentNode root = reader.Root();
    root.AllowOnly(
        {"Core", "MaxMovementSpeed", "AccelerationRate", "BrakingRate", "JoystickMagnitudeTrashHold", "RotationSpeed"});
    c.MaxMovementSpeed = root.Field("MaxMovementSpeed").AsFloat(0.0f, 1000);
    c.AccelerationRate = root.Field("AccelerationRate").AsFloat(0.0f, 10000);
    c.BrakingRate = root.Field("BrakingRate").AsFloat(0.0f, 10000);
    c.JoystickMagnitudeTrashHold = root.Field("JoystickMagnitudeTrashHold").AsFloat(0.0f, 1.0f);
    c.RotationSpeed = root.Field("RotationSpeed").AsFloat(0.0f, 1000);
    return c;
}

SciFiMovementCoreConfig SciFiMovementCoreConfig::Load(const std::filesystem::path& file) {
    ContentReader reader(file);
    SciFiMovementCoreConfig c = Read(reader);
    // Read does not raise problems itself, so a caller using it with its own reader must ask that
    // reader before relying on the result.
    reader.ThrowIfProblems();
    return c;
}

}  // namespace game
