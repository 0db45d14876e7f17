#pragma once
// BotSpawner: keeps the truck bots of the scene: one more per player level up to three, a dead
// bot replaced after a delay under the same number, all hidden while the tutorial wants them out
// of sight, all frozen while the frozen-bots boost runs.
#include "bots/BotClaimedUnits.h"
#include "bots/IBotsFreezeService.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "engine/time/Routine.h"

#include <vector>

namespace game {

class ITrashPool;
class IVibrationService;
class LocationController;
class PlayerInstanceController;
class TruckBot;

class BotSpawner final : public engine::Component, public IBotsFreezeService {
public:
    // ---- authored ----
    // Builds a bot object (its TruckBot not yet initialized).
    void SetTemplate(engine::ObjectBuilder botTemplate) { _template = std::move(botTemplate); }
    void SetDefaultPosition(engine::Vec3 p) { _defaultPosition = p; }
    void SetRespawnDelay(float seconds) { _respawnDelay = seconds; }

    // Subscribes to the level and spawns clamp(level, 0, 3) bots when active.
    void Initialize(LocationController& locationController, PlayerInstanceController& player, ITrashPool& trashPool,
                    IVibrationService* vibration);

    void SetActive(bool active);
    bool IsActive() const { return _isActive; }
    const std::vector<TruckBot*>& GetBots() const { return _activeBots; }

    // IBotsFreezeService (the frozen-bots boost).
    void FreezeBots() override;
    void UnfreezeBots() override;
    bool AreBotsFrozen() const override { return _frozen; }

    engine::Event<TruckBot&> BotCreated;
    // Figures for the run's summary.
    int Rams() const { return _rams; }
    int Kills() const { return _kills; }
    int LoadsSold() const { return _loadsSold; }
    int PendingRespawns() const { return static_cast<int>(_pendingIds.size()); }

    void OnDestroy() override;

private:
    void Spawn();
    TruckBot* CreateBot(int id);
    void PlayerOnLevelChanged();
    void BotOnDie(TruckBot& bot);
    engine::Routine Respawn(int id);
    bool IdInUse(int id) const;
    int FreeId() const;

    engine::ObjectBuilder _template;
    engine::Vec3 _defaultPosition{0, 0, 0};
    float _respawnDelay = 20;
    std::vector<TruckBot*> _activeBots;
    std::vector<int> _pendingIds;  // numbers of dead bots waiting to come back
    bool _isActive = true;
    bool _frozen = false;
    bool _initialized = false;
    LocationController* _locationController = nullptr;
    PlayerInstanceController* _player = nullptr;
    ITrashPool* _trashPool = nullptr;
    IVibrationService* _vibration = nullptr;
    BotClaimedUnits _claimedUnits;
    engine::ScopedConnection _levelChanged;
    std::vector<engine::ScopedConnection> _botConnections;
    int _rams = 0, _kills = 0, _loadsSold = 0;
};

}  // namespace game
