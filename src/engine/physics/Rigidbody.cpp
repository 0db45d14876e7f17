/*
 * Keeps a body's settings and motion in the component and mirrors them into Bullet while a body
 * exists. Setters store their value first and then push it through ApplySettings, so a value set
 * without a body is not lost. Velocities go straight to a live dynamic body and otherwise into
 * pending fields, which ApplySettings hands over once the body is dynamic. Enabling attaches to
 * the world's physics; disabling saves the motion and detaches.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsInternal.h"
#include "engine/scene/World.h"

namespace engine {

// _physics is set before Attach because ApplySettings reads the world gravity through it.
void Rigidbody::OnEnable() {
    _physics = &PhysicsWorld::Of(GetWorld());
    _physics->Attach(*this);
    GetWorld().InterpolateWhenDrawn(transform(), true);
}

void Rigidbody::OnDisable() {
    GetWorld().InterpolateWhenDrawn(transform(), false);
    if (_physics && _body) {
        // Keep the motion for a later re-enable.
        _pendingVelocity = Velocity();
        _pendingAngular = AngularVelocity();
        // Detached only after both velocities are read, since the getters need the live body. For
        // a kinematic body they return the pending values, which therefore stay as they were.
        _physics->Detach(*this);
    }
}

void Rigidbody::ApplySettings() {
    if (!_body || !_body->rb) return;
    btRigidBody& rb = *_body->rb;
    rb.setDamping(_drag, _angularDrag);
    if (_body->kind == BodyKind::Dynamic) {
        if (_useGravity) {
            // The flag decides whether Bullet's world may overwrite this body's gravity, so it is
            // changed together with the gravity itself.
            rb.setFlags(rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
            rb.setGravity(_physics->GetImpl().world.getGravity());
        } else {
            rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
            rb.setGravity(btVector3(0, 0, 0));
        }
        rb.setAngularFactor(_freezeRotation ? 0.0f : 1.0f);
        if (_pendingVelocity != Vec3(0)) rb.setLinearVelocity(ToBt(_pendingVelocity));
        if (_pendingAngular != Vec3(0)) rb.setAngularVelocity(ToBt(_pendingAngular));
        // The impulse follows the velocity because setLinearVelocity overwrites: pending velocity
        // 2 and impulse 6 on mass 3 give 2 + 6 / 3 = 4.
        if (_pendingImpulse != Vec3(0)) rb.applyCentralImpulse(ToBt(_pendingImpulse));
        // Cleared because every later setter runs this method again and would repeat the impulse.
        _pendingVelocity = _pendingAngular = _pendingImpulse = Vec3(0);
        rb.activate(true);
    }
}

void Rigidbody::SetMass(float mass) {
    // Bullet treats zero mass as static, so a dynamic body keeps a small positive one.
    _mass = mass < 1e-4f ? 1e-4f : mass;
    if (_body && _body->kind == BodyKind::Dynamic) {
        btVector3 inertia(0, 0, 0);
        _body->shape->calculateLocalInertia(_mass, inertia);
        _body->rb->setMassProps(_mass, inertia);
        // setMassProps changes only the local inertia; this carries it into the world-space
        // tensor.
        _body->rb->updateInertiaTensor();
    }
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (_isKinematic == kinematic) return;
    _isKinematic = kinematic;
    if (_body && _physics) {
        // The settings are applied again after the rebuild. On a switch to dynamic this also
        // releases velocities that were set while kinematic.
        _physics->Rebuild(*_body);
        ApplySettings();
    }
}

void Rigidbody::SetUseGravity(bool use) {
    _useGravity = use;
    ApplySettings();
}
void Rigidbody::SetDrag(float drag) {
    _drag = drag;
    ApplySettings();
}
void Rigidbody::SetAngularDrag(float drag) {
    _angularDrag = drag;
    ApplySettings();
}
void Rigidbody::SetFreezeRotation(bool freeze) {
    _freezeRotation = freeze;
    ApplySettings();
}

Vec3 Rigidbody::Velocity() const {
    if (_body && _body->rb && _body->kind == BodyKind::Dynamic) return FromBt(_body->rb->getLinearVelocity());
    return _pendingVelocity;
}

void Rigidbody::SetVelocity(const Vec3& v) {
    if (_body && _body->rb && _body->kind == BodyKind::Dynamic) {
        _body->rb->setLinearVelocity(ToBt(v));
        _body->rb->activate(true);
    } else {
        _pendingVelocity = v;
    }
}

Vec3 Rigidbody::AngularVelocity() const {
    if (_body && _body->rb && _body->kind == BodyKind::Dynamic) return FromBt(_body->rb->getAngularVelocity());
    return _pendingAngular;
}

void Rigidbody::SetAngularVelocity(const Vec3& w) {
    if (_body && _body->rb && _body->kind == BodyKind::Dynamic) {
        _body->rb->setAngularVelocity(ToBt(w));
        _body->rb->activate(true);
    } else {
        _pendingAngular = w;
    }
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    bool live = _body && _body->rb && _body->kind == BodyKind::Dynamic;
    if (!live) {
        // Kept for when the body exists and is dynamic; a kinematic body ignores forces.
        if (_isKinematic) return;
        // Only the instant modes accumulate; Force and Acceleration act over a step and are
        // dropped without a live body.
        if (mode == ForceMode::Impulse)
            _pendingImpulse += force;
        else if (mode == ForceMode::VelocityChange)
            _pendingVelocity += force;
        return;
    }
    btRigidBody& rb = *_body->rb;
    // Bullet does not wake a sleeping body when a force is applied, so it is activated first.
    rb.activate(true);
    switch (mode) {
        case ForceMode::Force:
            rb.applyCentralForce(ToBt(force));
            break;
        case ForceMode::Acceleration:
            // Multiplying by mass cancels Bullet's division: 3 m/s² on mass 2 becomes 6 N.
            rb.applyCentralForce(ToBt(force * _mass));
            break;
        case ForceMode::Impulse:
            rb.applyCentralImpulse(ToBt(force));
            break;
        case ForceMode::VelocityChange:
            rb.setLinearVelocity(rb.getLinearVelocity() + ToBt(force));
            break;
    }
}

// Unlike AddForce, nothing is kept for later: without a live dynamic body the torque is dropped.
void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
    if (!_body || !_body->rb || _body->kind != BodyKind::Dynamic) return;
    btRigidBody& rb = *_body->rb;
    rb.activate(true);
    switch (mode) {
        case ForceMode::Force:
        case ForceMode::Acceleration:
            rb.applyTorque(ToBt(torque));
            break;
        case ForceMode::Impulse:
        case ForceMode::VelocityChange:
            rb.applyTorqueImpulse(ToBt(torque));
            break;
    }
}

// Kinematic bodies rest between moves too, but only a dynamic body sleeps.
bool Rigidbody::IsSleeping() const { return _body && _body->rb && _body->kind == BodyKind::Dynamic && !_body->rb->isActive(); }

void Rigidbody::WakeUp() {
    if (_body && _body->rb) _body->rb->activate(true);
}

}  // namespace engine
