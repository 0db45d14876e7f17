/*
 * Ties a shape component to the world's physics: enabling registers it, disabling unregisters it
 * and destroying makes physics forget it. `_physics` is kept while disabled, so OnDestroy can
 * still reach the world.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

void Collider::OnEnable() {
    _physics = &PhysicsWorld::Of(GetWorld());
    _physics->Register(*this);
}

void Collider::OnDisable() {
    if (_physics) _physics->Unregister(*this);
}

void Collider::OnDestroy() {
    if (_physics) _physics->Forget(*this);
    _physics = nullptr;
}

void Collider::SetTrigger(bool trigger) {
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    ShapeChanged();
}

void Collider::SetCenter(const Vec3& center) {
    _center = center;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    // Without a body the new value is only stored. The rigid body's settings are applied after the
    // rebuild, so they land on the rebuilt body.
    if (_body && _physics) {
        _physics->Rebuild(*_body);
        if (_body->rigidbody) _body->rigidbody->ApplySettings();
    }
}

Rigidbody* Collider::AttachedRigidbody() const { return gameObject().GetComponent<Rigidbody>(); }

Mat4 Collider::ShapeMatrix() const { return glm::translate(transform().LocalToWorldMatrix(), _center); }

}  // namespace engine
