#pragma once
// PhysicsWorld: the per-World physics system (Bullet underneath): registers colliders and bodies,
// steps in the fixed step, delivers trigger and collision events after it, answers queries.
#include "engine/base/Math.h"
#include "engine/physics/PhysicsLayers.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class World;
class Collider;
class Rigidbody;
class CharacterBody;
struct DebugLines;
struct PhysicsBody;

// Whether a query reports trigger colliders.
enum class QueryTriggers { Collide = 0, Ignore = 1 };

inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 0, 0};
    float distance = 0;
};

class PhysicsWorld {
public:
    // The world's physics, created (and owned by the world) on first use.
    static PhysicsWorld& Of(World& world);

    explicit PhysicsWorld(World& world);
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    World& GetWorld() const { return _world; }
    const PhysicsLayers& Layers() const { return _layers; }
    // Replaces the layer table (e.g. from assets/physics/layers.json); existing pairs are re-filtered.
    void SetLayers(const PhysicsLayers& layers);
    Vec3 Gravity() const;
    void SetGravity(const Vec3& g);

    // ---- queries (by layer mask; the collision matrix does not apply) ----
    // Colliders overlapping the sphere, written into `results`; returns how many (at most its size).
    int OverlapSphere(const Vec3& center, float radius, std::span<Collider*> results, std::uint32_t layerMask = kAllLayers,
                      QueryTriggers triggers = QueryTriggers::Collide);
    int OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation, std::span<Collider*> results,
                   std::uint32_t layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);
    // Closest hit along the ray (direction need not be normalised).
    bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit,
                 std::uint32_t layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);
    // Every hit along the ray, nearest first.
    std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                       std::uint32_t layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);

    // Registered colliders in registration order (the navigation bake reads them).
    std::vector<Collider*> Colliders() const;
    int BodyCount() const;
    // Pairs touching after the last step.
    int ContactPairCount() const;
    void DrawDebug(DebugLines& out) const;

    // Runs one step now (the FixedPhysics hook does this; exposed for tools and benchmarks).
    void Step(float dt);
    // Delivers the events of the last step (the FixedEvents hook does this).
    void DeliverEvents();

    // ---- used by the physics components ----
    void Register(Collider& c);
    void Unregister(Collider& c);
    void Forget(Collider& c);
    void Attach(Rigidbody& rb);
    void Detach(Rigidbody& rb);
    void Rebuild(PhysicsBody& body);

    struct Impl;
    Impl& GetImpl() const { return *_impl; }

private:
    World& _world;
    PhysicsLayers _layers;
    std::unique_ptr<Impl> _impl;
    std::uint64_t _physicsHook = 0;
    std::uint64_t _eventsHook = 0;
};

}  // namespace engine
