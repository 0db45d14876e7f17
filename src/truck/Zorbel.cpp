/*
 * Connects the agents found on the truck object to the modules of its PlayerInstanceController,
 * passes on yard visits and location changes as events, and runs the wreck. Awake finds the parts
 * and has to run before Initialize hands them over. When health ends, the agents are detached and
 * destroyed, and Died follows after a delay.
 */
#include "truck/Zorbel.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "trash/CompositeSpawner.h"
#include "truck/HealthAgent.h"
#include "truck/MovementCoreAgent.h"
#include "truck/MovementCoreModifier.h"
#include "truck/PlayerInstanceController.h"
#include "truck/TrashCollectorAgent.h"
#include "truck/TruckFastEffectController.h"
#include "truck/TruckSoundsController.h"
#include "truck/TruckTuning.h"

namespace game {

void Zorbel::Awake() {
    _movementAgent = gameObject().GetComponentInChildren<MovementCoreAgent>(true);
    _collectorAgent = gameObject().GetComponentInChildren<TrashCollectorAgent>(true);
    _healthAgent = gameObject().GetComponentInChildren<HealthAgent>(true);
    _soundsController = gameObject().GetComponentInChildren<TruckSoundsController>(true);
    _fastEffect = gameObject().GetComponentInChildren<TruckFastEffectController>(true);
    _modelParent = transform().FindDeep("ModelParent");
    // Without a ModelParent the truck's own transform serves, so the pointer is set after Awake
    // either way.
    if (!_modelParent) _modelParent = &transform();
}

void Zorbel::Initialize(PlayerInstanceController& instanceController) {
    _instanceController = &instanceController;
    if (_movementAgent) instanceController.GetMovementCore().SetAgent(*_movementAgent);
    if (_collectorAgent) {
        _collectorAgent->SetZorbel(this);
        instanceController.GetTrashCollector().SetAgent(*_collectorAgent);
    }
    // The sounds controller looks for the movement core on the agent just once, in this call, so
    // whatever gives the agent its core has to come first.
    if (_soundsController) _soundsController->Initialize();
    if (_fastEffect) _fastEffect->Initialize();
    if (_healthAgent) {
        _healthAgent->Initialize(instanceController.GetHealthController());
        _healthEnded = _healthAgent->HealthEnded.Connect([this] { HealthAgentOnHealthEnded(); });
    }
}

void Zorbel::OnMovementModifierChanged(MovementCoreModifier modifier) {
    // The movement core outlives the truck object, so a respawned truck keeps the place's driving.
    if (_movementAgent) _movementAgent->SetModifier(std::move(modifier));
}

void Zorbel::OnLocationChanged(GameLocation& location) { LocationChanged.Invoke(location); }

void Zorbel::OnTriggerEnter(engine::Collider& other) {
    if (_wrecked) return;
    if (auto* spawner = other.gameObject().GetComponent<CompositeSpawner>()) {
        spawner->OnTruckEnter();  // its pop-ups show while the truck is in the yard
        SpawnerVisited.Invoke(spawner);
    }
}

// There is no wreck check here, unlike on entry: a yard entered before the wreck still gets its
// matching exit.
void Zorbel::OnTriggerExit(engine::Collider& other) {
    if (auto* spawner = other.gameObject().GetComponent<CompositeSpawner>()) spawner->OnTruckExit();
}

void Zorbel::HealthAgentOnHealthEnded() {
    if (_wrecked) return;
    // Set before the teardown, so a repeated event cannot start a second wreck.
    _wrecked = true;
    _healthEnded.Disconnect();
    // The wreck neither moves, collects nor takes damage; modules forget these agents now.
    if (_instanceController) _instanceController->OnTruckWrecked(*this);
    const std::initializer_list<engine::Component*> doomed{_soundsController, _fastEffect, _movementAgent, _collectorAgent,
                                                           _healthAgent};
    // Each is removed through its own game object, as it may sit on a child. Only these components
    // are destroyed here, not the audio sources, which leaves the explosion able to play out.
    for (engine::Component* c : doomed)
        if (c) c->gameObject().DestroyComponent(*c);
    // With the pointers cleared, later calls such as OnMovementModifierChanged do nothing instead
    // of reaching a destroyed agent.
    _soundsController = nullptr;
    _fastEffect = nullptr;
    _movementAgent = nullptr;
    _collectorAgent = nullptr;
    _healthAgent = nullptr;
    StartRoutine(DestructionRoutine());
}

engine::Routine Zorbel::DestructionRoutine() {
    co_await engine::WaitForSeconds(TruckTuning::Of(GetWorld()).WreckDelay);
    Died.Invoke();
}

}  // namespace game
