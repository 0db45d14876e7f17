#include "truck/TruckObjectsDetector.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace game {

void TruckObjectsDetector::Awake() {
    if (!_sparks) _sparks = gameObject().GetComponentInChildren<engine::ParticleSystem>(true);
    _groundLayer = engine::PhysicsWorld::Of(GetWorld()).Layers().NameToLayer("Ground");
}

void TruckObjectsDetector::OnCollisionEnter(const engine::Collision& collision) {
    if (!_sparks) return;
    // The truck always stands on the floor: touching it again after a jump is no bump.
    if (collision.collider && collision.collider->gameObject().Layer() == _groundLayer) return;
    if (!collision.contacts.empty()) _sparks->transform().SetPosition(collision.contacts.front().point);
    _sparks->Restart();
    ++_played;
}

}  // namespace game
