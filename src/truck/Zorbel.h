/*
 * Declares the component that ties the parts of one truck together. Other code subscribes to its
 * events and reaches the parts through plain getters, while location and trigger callbacks come in
 * through the two interfaces it implements. Setup has two steps, Awake without arguments and
 * Initialize with the instance controller.
 */
#pragma once
// Zorbel: the player's truck object: carries the agents through which the long-lived modules act,
// reports location changes and spawner visits, and plays its own destruction when health ends.
#include "engine/base/Event.h"
#include "engine/physics/ColliderEvents.h"
#include "engine/scene/Component.h"
#include "truck/ILocationChangeHandler.h"

namespace game {

// Forward declarations are enough because this header uses these types only as pointers and
// references. Code that calls into an agent it got from a getter must include that agent's own
// header.
class CompositeSpawner;
class GameLocation;
class HealthAgent;
class MovementCoreAgent;
class PlayerInstanceController;
class TrashCollectorAgent;
class TruckFastEffectController;
class TruckSoundsController;

class Zorbel final : public engine::Component, public ILocationChangeHandler, public engine::ITriggerListener {
public:
    engine::Event<> Died;
    engine::Event<GameLocation&> LocationChanged;
    // The payload is a pointer, so its type allows null, which the reference in LocationChanged
    // does not.
    engine::Event<CompositeSpawner*> SpawnerVisited;

    void Awake() override;
    void Initialize(PlayerInstanceController& instanceController);

    void OnMovementModifierChanged(MovementCoreModifier modifier) override;
    void OnLocationChanged(GameLocation& location) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // The getters hand out the stored pointers unchecked. Those pointers start as null, so a
    // caller that may run before setup has to test the result.
    MovementCoreAgent* GetMovementCoreAgent() const { return _movementAgent; }
    HealthAgent* GetHealthAgent() const { return _healthAgent; }
    TrashCollectorAgent* CollectorAgent() const { return _collectorAgent; }
    TruckSoundsController* SoundsController() const { return _soundsController; }
    PlayerInstanceController* InstanceController() const { return _instanceController; }
    engine::Transform* ModelParent() const { return _modelParent; }
    bool IsWrecked() const { return _wrecked; }

private:
    void HealthAgentOnHealthEnded();
    engine::Routine DestructionRoutine();

    MovementCoreAgent* _movementAgent = nullptr;
    TrashCollectorAgent* _collectorAgent = nullptr;
    HealthAgent* _healthAgent = nullptr;
    TruckSoundsController* _soundsController = nullptr;
    TruckFastEffectController* _fastEffect = nullptr;
    engine::Transform* _modelParent = nullptr;
    PlayerInstanceController* _instanceController = nullptr;
    engine::ScopedConnection _healthEnded;
    bool _wrecked = false;
};

}  // namespace game
