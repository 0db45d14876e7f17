/*
 * Links a truck object to its movement core: FixedUpdate calls the core's DoMove, which calls back
 * into Move with a velocity. Until Initialize has stored a core, physics steps and modifiers have
 * no effect. The core is a plain pointer that is not owned here, so it must outlive this
 * component's updates.
 */
#include "truck/MovementCoreAgent.h"

#include "engine/physics/CharacterBody.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "truck/IMovementCore.h"

namespace game {

void MovementCoreAgent::Awake() { _body = gameObject().GetComponent<engine::CharacterBody>(); }

void MovementCoreAgent::FixedUpdate() {
    if (_core) _core->DoMove();
}

void MovementCoreAgent::Initialize(IMovementCore& core) { _core = &core; }

void MovementCoreAgent::SetModifier(MovementCoreModifier modifier) {
    if (_core) _core->SetModifier(std::move(modifier));
}

void MovementCoreAgent::Move(const engine::Vec3& velocity, float dt) {
    // A body that is present but not registered also takes the transform path, where 10 units per
    // second for 0.02 seconds shifts it 0.2.
    if (_body && _body->IsRegistered())
        _body->Move(velocity, dt);
    else
        transform().SetPosition(transform().Position() + velocity * dt);
}

void MovementCoreAgent::Teleport(const engine::Vec3& position, const engine::Quat& rotation) {
    if (_body && _body->IsRegistered())
        _body->Teleport(position, rotation);
    else
        transform().SetPositionAndRotation(position, rotation);
}

float MovementCoreAgent::FixedDeltaTime() const { return GetTime().fixedDeltaTime; }

engine::Vec3 MovementCoreAgent::CurrentPosition() const { return transform().Position(); }

}  // namespace game
