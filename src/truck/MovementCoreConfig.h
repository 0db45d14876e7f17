#pragma once
// MovementCoreConfig: the arcade core's tuning (assets/truck/movement.json). The maximum speed is
// overwritten by the MAX_SPEED characteristic, so every reader sees the upgraded value.
#include "core/utils/ContentReader.h"

#include <filesystem>

namespace game {

struct MovementCoreConfig {
    static constexpr const char* FileName = "truck/movement.json";  // under the assets folder

    float MaxMovementSpeed = 20;   // units per second
    float MaxRotationSpeed = 270;  // degrees per second
    float AccelerationRate = 20;   // units per second squared
    float BrakingRate = 20;
    float MinAngleDrift = 30;  // degrees
    float MinDriftSpeed = 15;
    float DriftBrakingRate = 15;

    // Fields left out keep the defaults above; unknown keys and bad values are problems.
    static MovementCoreConfig Read(ContentReader& reader);
    static MovementCoreConfig Load(const std::filesystem::path& file);
};

}  // namespace game
