#pragma once
// Small scene builders and spies shared by the physics tests.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterBody.h"
#include "engine/physics/ColliderEvents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <string>
#include <vector>

namespace physics_test {

using namespace engine;

// Records every trigger and collision event its object receives.
struct Spy : Component, ITriggerListener, ICollisionListener {
    std::vector<std::string> log;
    int triggerEnters = 0, triggerExits = 0, collisionEnters = 0, collisionExits = 0;
    std::vector<Collision> collisions;
    void OnTriggerEnter(Collider& other) override {
        ++triggerEnters;
        log.push_back("+" + other.gameObject().Name());
    }
    void OnTriggerExit(Collider& other) override {
        ++triggerExits;
        log.push_back("-" + other.gameObject().Name());
    }
    void OnCollisionEnter(const Collision& c) override {
        ++collisionEnters;
        collisions.push_back(c);
        log.push_back("c+" + c.gameObject().Name());
    }
    void OnCollisionExit(const Collision& c) override {
        ++collisionExits;
        log.push_back("c-" + c.gameObject().Name());
    }
};

// Drives a character body with a velocity every fixed step.
struct Driver : Component {
    Vec3 velocity{0, 0, 0};
    void FixedUpdate() override { gameObject().GetComponent<CharacterBody>()->Move(velocity, GetTime().fixedDeltaTime); }
};

inline GameObject& Box(World& w, const std::string& name, const Vec3& pos, const Vec3& size, bool trigger = false) {
    GameObject& o = w.CreateObject(name);
    o.transform().SetPosition(pos);
    auto& c = o.AddComponent<BoxCollider>(size);
    c.SetTrigger(trigger);
    return o;
}

inline GameObject& Ground(World& w, float half = 100) { return Box(w, "Ground", {0, -0.5f, 0}, {2 * half, 1, 2 * half}); }

// A truck-sized character standing on y = 0 at `pos`, pivot at its feet.
inline GameObject& Truck(World& w, const Vec3& pos, float radius = 1.0f, float height = 2.5f) {
    GameObject& o = w.CreateObject("Truck");
    o.transform().SetPosition(pos);
    auto& body = o.AddComponent<CharacterBody>(radius, height);
    body.SetCenter({0, height * 0.5f, 0});
    o.AddComponent<Driver>();
    return o;
}

}  // namespace physics_test
