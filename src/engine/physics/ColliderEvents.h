#pragma once
// ColliderEvents: the contact data of a collision and the listener interfaces that receive
// trigger and collision events (components on a collider's object implement them).
#include "engine/base/Math.h"

#include <vector>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
    Vec3 point;
    Vec3 normal;           // points from the other collider towards the receiver
    float separation = 0;  // negative when penetrating
};

// One side's view of a collision: `collider` is the other one.
struct Collision {
    Collider* collider = nullptr;
    std::vector<ContactPoint> contacts;  // empty on exit
    Vec3 impulse{0, 0, 0};               // total impulse of the first contact step (N·s), towards the receiver
    Vec3 relativeVelocity{0, 0, 0};      // other's velocity minus the receiver's

    GameObject& gameObject() const;
    Rigidbody* rigidbody() const;
};

class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;
    virtual void OnTriggerEnter(Collider& other) = 0;
    virtual void OnTriggerExit(Collider& other) = 0;
};

class ICollisionListener {
public:
    virtual ~ICollisionListener() = default;
    virtual void OnCollisionEnter(const Collision& collision) = 0;
    virtual void OnCollisionExit(const Collision& collision) = 0;
};

}  // namespace engine
