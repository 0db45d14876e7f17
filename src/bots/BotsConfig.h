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

namespace engine {
class World;
}

namespace game {

// The rivals' and enemies' behaviour numbers and looks that their components read as they play
// (bots.json, beside the balance below). One per world: the built-in values until the bots'
// installer hands it the loaded table.
struct BotsTuning {
    struct TruckBotTuning {
        float GiveWayDistance = 5;       // m ahead (plus its braking distance) it stops for the player's truck
        double MinDamageInterval = 1.0;  // s (wall clock) between two accepted rams
        double MinDropInterval = 5;      // s (wall clock) between two drops of its load
        float ExplosionLifetime = 2;     // s the explosion effect stays
    } TruckBot;
    struct SpawnerTuning {
        int MaxBots = 3;  // one per player level up to this
    } Spawner;
    // The truck bots' brain.
    struct BrainTuning {
        int MinDropDistance = 1;  // m, whole numbers drawn inclusive: how far a ram throws its pieces
        int MaxDropDistance = 9;
        int MaxWaitAfterUnload = 4;           // whole seconds, drawn from 0 to this, before searching again
        double UnloadFallbackAfter = 3.0;     // s near the exchanger without a sale before it unloads anyway
        float UnloadFallbackDistance = 4.0f;  // m from the exchange area counted as near
        double GiveUpAfter = 45.0;            // s of driving to one piece before it looks for another
        float ShrinkDuration = 0.5f;          // s a dead bot shrinks
        float SearchInterval = 0.5f;          // s between searches for trash
        float HomeStoppingDistance = 6;       // m from home it stops while it waits
        float ReachTolerance = 3;             // m between a path's end and the piece that still reaches it
    } Brain;
    // The bar over a hit bot.
    struct HealthBarTuning {
        float ShowDuration = 0.2f;   // s it grows and shrinks
        float SlideDuration = 0.5f;  // s it slides to the health left
        float HoldDuration = 2.0f;   // s it stays
        engine::Color Back{0.08f, 0.08f, 0.1f, 1};
        engine::Color Fill{0.35f, 0.9f, 0.3f, 1};
        engine::Color FillGlow{0.1f, 0.3f, 0.1f, 1};
        engine::Color Low{0.95f, 0.18f, 0.12f, 1};  // the fill below LowBelow
        float LowBelow = 0.5f;                      // share of the health left
    } HealthBar;
    // The mesh the truck bots drive on.
    struct NavigationTuning {
        float CellSize = 0.6f;           // m
        float CellHeight = 0.3f;         // m
        float AgentHeight = 2.6f;        // m
        float AgentRadiusShare = 0.75f;  // of the bots' AgentRadius, kept clear of walls
        double GateCheckInterval = 2.0;  // game seconds between looks at the gates
    } Navigation;
    struct TrashBotTuning {
        float ArrivalDistance = 0.1f;  // m from its spot that counts as home
        float HitReachMargin = 0.5f;   // m beyond the attack range a swing still lands
        float DeathExtraDelay = 0.2f;  // s after the death clip before the piece leaves
    } TrashBots;
    struct BossTuning {
        float RetryInterval = 0.5f;  // s between tries while every attack cools down
        float TurnRate = 3.0f;       // x frame time: the share of the turn towards the truck per frame
        // The camera shake an attack's clip asks for.
        float ShakeAmplitude = 1, ShakeFrequency = 1;
        float ShakeDuration = 0.3f;  // s
    } Boss;
    // Enemies rest while the player's truck is far.
    struct WakeTuning {
        float Distance = 90.0f;      // m
        double CheckInterval = 1.0;  // game seconds
    } Wake;

    static BotsTuning& Of(engine::World& world);
};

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
    BotsTuning Tuning;

    static BotsConfig Read(ContentReader& reader);
    // Throws ContentError listing every problem.
    static BotsConfig Load(const std::filesystem::path& file);
};

}  // namespace game
