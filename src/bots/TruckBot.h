#pragma once
// TruckBot: one rival garbage truck: owns its simplified modules (hold, collector, movement
// reporting, health) and its brain, runs the brain every frame and passes it the body's collisions.
#include "bots/BotFakeMovementCore.h"
#include "bots/BotFakeTrashStorage.h"
#include "bots/BotHealth.h"
#include "bots/BotTrashCollector.h"
#include "bots/BotsConfig.h"
#include "bots/TruckBotBrain.h"
#include "engine/base/Event.h"
#include "engine/physics/ColliderEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

#include <memory>
#include <string>

namespace engine {
class Animator;
class MeshRenderer;
class NavMeshAgent;
}  // namespace engine

namespace game {

class BotClaimedUnits;
class BotHealthBar;
class ITrashPool;
class IVibrationService;
class LocationController;
class MovementCoreAgent;
class PlayerInstanceController;
class TrashCollectorAgent;
class TruckModel;

class TruckBot final : public engine::Component, public engine::ICollisionListener {
public:
    TruckBot();
    ~TruckBot() override;

    // ---- authored (by the bot builder) ----
    struct Template {
        // Required: Initialize dereferences it without a check, while the collector agent,
        // movement agent, model, renderer, health bar and paint may be left empty.
        engine::NavMeshAgent* NavMeshAgent = nullptr;
        game::TrashCollectorAgent* CollectorAgent = nullptr;
        game::MovementCoreAgent* MovementCoreAgent = nullptr;
        game::TruckModel* TruckModel = nullptr;
        engine::Animator* Animator = nullptr;
        engine::MeshRenderer* MeshRenderer = nullptr;  // the painted body (damage look)
        engine::ObjectBuilder ExplosionEffect;
        engine::Transform* BotModel = nullptr;
        BotHealthBar* HealthBar = nullptr;
        TruckBotSettings Settings;
        std::function<void()> Paint;  // the rival colours, over the model's own skin
    };
    // Call before Initialize, which copies settings and pointers from the template into the
    // modules.
    void SetTemplate(Template t) { _template = std::move(t); }

    engine::Event<TruckBot&> Die;
    engine::Event<TruckBot&> Rammed;
    engine::Event<TruckBot&> LoadSold;  // a non-empty hold was emptied at the exchanger

    void Initialize(LocationController& locationController, engine::Vec3 defaultPosition, int id,
                    PlayerInstanceController* playerInstanceController, ITrashPool& trashPool, IVibrationService* vibration,
                    BotClaimedUnits* claimedUnits);

    // This and the other accessors that return a module by reference dereference its pointer
    // unchecked, so call them only once IsInitialized is true.
    IMovementCore& MovementCore() { return *_movementCore; }
    int Id() const { return _id; }
    TruckBotBrain& Brain() { return *_brain; }
    bool IsInitialized() const { return _brain != nullptr; }
    BotFakeTrashStorage& Storage() { return *_storage; }
    BotTrashCollector& Collector() { return *_collector; }
    BotHealth& Health() { return *_botHealth; }
    const std::string& StateName() const { return _state; }

    // A bot holds still while the player's truck stands in the way it is heading nearer than this
    // (centre to centre, metres) plus the bot's braking distance, so it never drives into the
    // player's truck; it goes on once the way is clear.
    bool IsGivingWay() const { return _givingWay; }

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision&) override {}

private:
    void BrainOnBotDie();
    void GiveWayToThePlayer();

    Template _template;
    int _id = 0;
    std::unique_ptr<BotFakeTrashStorage> _storage;
    std::unique_ptr<BotTrashCollector> _collector;
    std::unique_ptr<BotFakeMovementCore> _movementCore;
    std::unique_ptr<BotHealth> _botHealth;
    std::unique_ptr<TruckBotBrain> _brain;
    LocationController* _locationController = nullptr;
    engine::Vec3 _defaultPosition{0, 0, 0};
    PlayerInstanceController* _playerInstanceController = nullptr;
    ITrashPool* _trashPool = nullptr;
    std::string _state;
    int _itemsHeld = 0;
    bool _givingWay = false;
    // Declared last so that the handlers, which capture this bot, are disconnected before the
    // brain and the hold go.
    engine::ScopedConnection _stateChanged, _botDie, _rammed, _replenished, _unloaded;
};

}  // namespace game
