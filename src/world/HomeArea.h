#pragma once
// HomeArea: the home-area test layout (assets/world/home_area.json): ground, walls, the exchanger,
// a repair zone, trash lying about and the player's truck, built into a world in one call.
#include "core/utils/ContentReader.h"
#include "engine/base/Math.h"
#include "truck/PlayerInstanceController.h"

#include <filesystem>
#include <string>
#include <vector>

namespace game {

class ExchangerInteractiveObject;
class HealthOperator;
class Trash;
class TransferAnimationController;

struct HomeAreaLayout {
    static constexpr const char* FileName = "world/home_area.json";  // under the assets folder
    struct Box {
        engine::Vec3 Position{0, 0, 0};
        engine::Vec3 Size{1, 1, 1};
    };
    struct TrashPlacement {
        std::string Pair;
        engine::Vec3 Position{0, 0, 0};
    };
    engine::Vec3 GroundSize{100, 1, 100};
    engine::Vec3 SpawnPosition{0, 0, 0};
    std::vector<Box> Walls;
    Box Exchanger;
    Box RepairZone;
    float RepairInterval = 1;
    float RepairAmount = 0.25f;
    std::vector<TrashPlacement> Trash;

    static HomeAreaLayout Read(ContentReader& reader);
    static HomeAreaLayout Load(const std::filesystem::path& file);
};

struct HomeArea {
    PlayerInstanceController* Player = nullptr;
    ExchangerInteractiveObject* Exchanger = nullptr;
    HealthOperator* RepairZone = nullptr;
    TransferAnimationController* Transfers = nullptr;
    std::vector<game::Trash*> Trash;

    // Builds everything; trash pairs missing from the catalog are reported and skipped.
    static HomeArea Build(engine::World& world, const HomeAreaLayout& layout, const TrashCatalog& catalog,
                          const PlayerInstanceController::Services& services, IVibrationService* vibration = nullptr);
    // The flying coins and trash pieces of sales.
    static TransferAnimationController& CreateTransfers(engine::World& world);
    // The player's controller with its modules and first truck at the spawn position.
    static PlayerInstanceController& CreatePlayer(engine::World& world, engine::Vec3 spawnPosition,
                                                  const PlayerInstanceController::Services& services,
                                                  float notEnoughStorageMinInterval = 3.0f);
    // Places one collectable piece (its collider on the collecting layer).
    static game::Trash& CreateTrash(engine::World& world, const TrashModelPair& pair, engine::Vec3 position);
};

}  // namespace game
