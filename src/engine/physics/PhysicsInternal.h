#pragma once
// PhysicsInternal: the Bullet-side state behind PhysicsWorld, shared by the physics .cpp files only.
// Never include this from a public header: it pulls in Bullet.
#include "engine/physics/ColliderEvents.h"
#include "engine/physics/DebugLines.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereBoxCollision.h"

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class GameObject;

enum class BodyKind { Static = 0, Kinematic = 1, Dynamic = 2, Character = 3 };

inline btVector3 ToBt(const Vec3& v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const Quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quat FromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

// One Bullet object: a collider's shape, optionally driven by a Rigidbody or a CharacterBody.
struct PhysicsBody {
    std::uint32_t id = 0;
    Collider* collider = nullptr;    // null for a rigid body without a collider
    Rigidbody* rigidbody = nullptr;  // the enabled Rigidbody driving it
    CharacterBody* character = nullptr;
    GameObject* object = nullptr;
    GameObject* bodyRoot = nullptr;  // nearest ancestor-or-self with a body; its parts never interact
    BodyKind kind = BodyKind::Static;
    bool movedOnce = false;  // a static collider whose transform moved becomes kinematic
    bool settled = false;    // stepped once: later moves are motion, not placement
    bool fresh = true;       // (re)built since the last step: its pairs still need a first look
    int layer = 0;
    bool trigger = false;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> co;
    btRigidBody* rb = nullptr;  // co as a rigid body, when it is one
    Vec3 scale{1, 1, 1};
    unsigned long long syncedVersion = 0;
    bool inWorld = false;
};

// A blocking hit of a character's sweep, reported as a collision after the next step.
struct CharacterTouch {
    std::uint32_t character;
    std::uint32_t other;
    Vec3 point;
    Vec3 normal;  // from the other towards the character
    float approachSpeed;
};

struct PhysicsPair {
    std::uint32_t lo, hi;
    bool trigger = false;
    bool entered = false;  // enter delivered: an exit is owed
    bool seen = false;
};

struct PhysicsEvent {
    std::uint64_t key;
    std::uint32_t lo, hi;
    bool enter;
    bool trigger;
    bool consumed = false;
    std::vector<ContactPoint> contacts;  // as seen by lo: normals point from hi towards lo
    Vec3 impulse{0, 0, 0};               // on lo
    Vec3 relativeVelocity{0, 0, 0};      // hi minus lo

    static PhysicsEvent Make(std::uint64_t key, std::uint32_t lo, std::uint32_t hi, bool enter, bool trigger) {
        PhysicsEvent e;
        e.key = key, e.lo = lo, e.hi = hi, e.enter = enter, e.trigger = trigger;
        return e;
    }
};

struct PhysicsWorld::Impl {
    struct Filter : btOverlapFilterCallback {
        const PhysicsLayers* layers = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
    };

    btDefaultCollisionConfiguration config;
    SphereBoxCollision::CreateFunc sphereBox;  // outlives the dispatcher that hands out its algorithms
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    Filter filter;

    std::vector<std::unique_ptr<PhysicsBody>> bodies;  // registration order
    std::unordered_map<std::uint32_t, PhysicsBody*> byId;
    std::unordered_set<const Collider*> live;  // colliders not yet destroyed
    std::uint32_t nextId = 1;
    std::unordered_map<std::uint64_t, PhysicsPair> pairs;
    std::vector<PhysicsEvent> pending;
    std::vector<CharacterTouch> touches;
    bool tearingDown = false;

    Impl();
    ~Impl();
    PhysicsBody* Find(std::uint32_t id) const {
        auto it = byId.find(id);
        return it == byId.end() ? nullptr : it->second;
    }
    static bool ShouldPair(const PhysicsBody& a, const PhysicsBody& b, const PhysicsLayers& layers);
};

inline std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
    return a < b ? (std::uint64_t(a) << 32) | b : (std::uint64_t(b) << 32) | a;
}

inline PhysicsBody* BodyOf(const btCollisionObject* co) { return co ? static_cast<PhysicsBody*>(co->getUserPointer()) : nullptr; }

void DrawCircle(DebugLines& out, const Vec3& center, const Vec3& axisA, const Vec3& axisB, float radius, const Color& color,
                int segments = 24);

}  // namespace engine
