#pragma once
// BotsConfig: the authored numbers of the rivals and enemies (assets/bots/bots.json): the truck bots'
// template and spawner, the trash bots and where they stand, the boss and its attacks. Loaded strictly.
#include "bots/BossAttackConfig.h"
#include "bots/TrashBotConfig.h"
#include "core/utils/ContentReader.h"
#include "engine/base/Math.h"
#include "trash/TrashConfig.h"
#include "world/LocationType.h"

#include <filesystem>
#include <string>
#include <vector>

namespace game {

// The editor values of the truck bot template.
struct TruckBotSettings {
    std::string Model = "truck_model_small";  // a truck model of the player's set, painted in rival colours
    float AgentSpeed = 8;                     // m/s on the navigation mesh at full health
    float AgentAcceleration = 14;             // m/s²
    float AgentAngularSpeed = 360;            // degrees per second
    float AgentRadius = 1.4f;                 // m
    float TrashCollectingSpeed = 1.5f;        // seconds per collected item, whatever its resistance
    int StorageVolume = 6;                    // items
    int CollectingRadius = 4;                 // m
    int DefaultHealthPoints = 5;
    float RespawnDelay = 15;  // s, handed to the brain (the spawner's own delay respawns)
    // The rival paint: body, trim and accent colours (r, g, b 0..1) in place of the player's.
    engine::Color Colors[3] = {{1.0f, 0.78f, 0.1f, 1}, {0.16f, 0.16f, 0.18f, 1}, {0.72f, 0.1f, 0.12f, 1}};
};

struct BotSpawnerSettings {
    engine::Vec3 DefaultPosition{0, 0, 12};  // spawn and home point, world metres
    float RespawnDelay = 20;                 // s of game time from a death to the new bot
};

// Trash bots standing at authored points of one location.
struct TrashBotPlacement {
    LocationType Location = LocationType::NONE;
    std::vector<engine::Vec3> Points;  // world metres
};

struct TrashBotsSettings {
    TrashBotConfig Config;
    TrashConfig Trash;        // the collectable side of a trash bot
    float TriggerRadius = 9;  // m: a collider this near keeps it chasing
    float SetupDelay = 30;    // s after its collection before it stands up again
    std::vector<TrashBotPlacement> Placements;
};

struct BossSettings {
    LocationType Location = LocationType::NONE;
    engine::Vec3 Position{0, 0, 0};
    float Yaw = 0;  // degrees
    float DelayBetweenAttack = 1.5f;
    float TriggerRadius = 16;  // m
    float SetupDelay = 120;    // s after its defeat before it returns
    TrashConfig Trash;
    std::vector<BossAttackConfig> Attacks;
};

struct BotsConfig {
    static constexpr const char* FileName = "bots/bots.json";  // under the assets folder

    TruckBotSettings TruckBot;
    BotSpawnerSettings Spawner;
    TrashBotsSettings TrashBots;
    BossSettings Boss;

    static BotsConfig Read(ContentReader& reader);
    // Throws ContentError listing every problem.
    static BotsConfig Load(const std::filesystem::path& file);
};

}  // namespace game
