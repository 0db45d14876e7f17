#pragma once
// Rigidbody: makes the collider on its object a simulated body (mass, velocity, forces, kinematic switch).
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

struct PhysicsBody;
class PhysicsWorld;

enum class ForceMode {
    Force = 0,           // N, applied over the next step
    Acceleration = 1,    // m/s², mass ignored
    Impulse = 2,         // N·s, at once
    VelocityChange = 3,  // m/s, at once, mass ignored
};

class Rigidbody : public Component {
public:
    explicit Rigidbody(float mass = 1.0f) : _mass(mass) {}

    float Mass() const { return _mass; }
    void SetMass(float mass);
    bool IsKinematic() const { return _isKinematic; }
    // A kinematic body follows its transform and pushes dynamic ones; switching off lets it fall.
    void SetKinematic(bool kinematic);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool use);
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    bool FreezeRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool freeze);

    Vec3 Velocity() const;
    void SetVelocity(const Vec3& v);
    Vec3 AngularVelocity() const;  // radians per second
    void SetAngularVelocity(const Vec3& w);
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    bool IsSleeping() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class Collider;
    void ApplySettings();
    float _mass;
    bool _isKinematic = false;
    bool _useGravity = true;
    bool _freezeRotation = false;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    // Kept while no body exists (disabled), applied when it is created.
    Vec3 _pendingVelocity{0, 0, 0};
    Vec3 _pendingAngular{0, 0, 0};
    Vec3 _pendingImpulse{0, 0, 0};
    PhysicsWorld* _physics = nullptr;
    PhysicsBody* _body = nullptr;
};

}  // namespace engine
