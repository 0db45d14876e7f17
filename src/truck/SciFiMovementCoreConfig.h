#pragma once
// SciFiMovementCoreConfig: the hover truck's tuning (authored values; its maximum speed follows
// the MAX_SPEED characteristic like the arcade core's).
#include "core/utils/ContentReader.h"

#include <filesystem>

namespace game {

struct SciFiMovementCoreConfig {
    static constexpr const char* FileName = "truck/scifi_movement.json";  // under the assets folder

    float MaxMovementSpeed = 0;  // units per second
    float AccelerationRate = 0;  // units per second, applied as a share of the gap per step
    float BrakingRate = 0;
    float JoystickMagnitudeTrashHold = 0;  // 0..1: below it, a collecting truck faces its trash
    float RotationSpeed = 0;               // share of the turn per second

    // Every field is required ("Core": "SciFiMovementCore" may stand beside them); bad values are problems.
    static SciFiMovementCoreConfig Read(ContentReader& reader);
    static SciFiMovementCoreConfig Load(const std::filesystem::path& file);

    // The game's hover truck.
    static SciFiMovementCoreConfig Default() { return {22, 60, 80, 0.2f, 8}; }
};

}  // namespace game
