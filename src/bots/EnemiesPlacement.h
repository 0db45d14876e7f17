#pragma once
// EnemiesPlacement: puts the trash bots and the sci-fi boss at their authored places and sets each
// up again a while after it was collected.
#include "bots/BotsConfig.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "trash/TrashModelPair.h"

#include <filesystem>
#include <vector>

namespace game {

class CameraController;
class PlayerInstanceController;
class LocationController;
class SciFiBoss;
class Trash;
class TrashBotBehaviour;

class EnemiesPlacement final : public engine::Component {
public:
    static constexpr const char* TrashBotGraph = "bots/trash_bot.animator.json";
    static constexpr const char* BossGraph = "bots/scifi_boss.animator.json";

    // Enemies farther than this from the player's truck rest (inactive) until it comes near.

    // The config must outlive the placement (its trash kinds are referenced by the pieces).
    void Initialize(const BotsConfig& config, const std::filesystem::path& assetsDir, CameraController* camera,
                    PlayerInstanceController* player = nullptr);
    void Update() override;

    const std::vector<TrashBotBehaviour*>& TrashBots() const { return _trashBots; }
    SciFiBoss* Boss() const { return _boss; }
    int Defeated() const { return _defeated; }
    // Hits the enemies landed on the truck.
    int Hits() const;

private:
    struct Spot {
        Trash* trash = nullptr;
        engine::Vec3 position{0, 0, 0};
        engine::Quat rotation{1, 0, 0, 0};
        TrashModelPair pair;
        float setupDelay = 0;
        engine::ScopedConnection stateChanged;
    };
    void Place(Spot& spot);
    engine::Routine SetUpLater(Spot* spot);

    std::vector<std::unique_ptr<Spot>> _spots;
    std::vector<TrashBotBehaviour*> _trashBots;
    SciFiBoss* _boss = nullptr;
    int _defeated = 0;
    PlayerInstanceController* _player = nullptr;
    double _nextWakeCheck = 0;
};

}  // namespace game
