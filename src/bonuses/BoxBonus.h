#pragma once
// BoxBonus: a crate that must be smashed before its trash can be taken: anything that hits it
// bursts it, its planks fly, and the pieces hidden inside jump out to their slots.
#include "bonuses/DefaultBonus.h"
#include "engine/base/Math.h"
#include "engine/physics/ColliderEvents.h"

#include <map>
#include <vector>

namespace engine {
class Collider;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace game {

class ColliderEventsHandler;

class BoxBonus final : public DefaultBonus {
public:
    static constexpr float PlankImpulse = 20.0f;  // × the first contact's normal
    static constexpr float JumpHeight = 10.0f;
    static constexpr float JumpDuration = 0.5f;  // seconds, also the scale-up

    // Authored parts.
    void SetBoxTransform(engine::Transform* box) { _boxTransform = box; }
    void SetBoxColliderHandler(ColliderEventsHandler* handler) { _boxColliderHandler = handler; }
    void SetDestroyingParticle(engine::ParticleSystem* particle) { _destroyingParticle = particle; }
    void AddBoxPart(engine::Rigidbody& part) { _boxParts.push_back(&part); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Setup(const TrashBonusConfig& config, const std::vector<const TrashModelPair*>* internalTrash,
               bool needIssueReward) override;

    bool IsSmashed() const { return _smashed; }
    // A hit with a non-zero impulse (the crate's collider relays it; tests call it directly).
    void OnBoxCollision(const engine::Collision& collision);

protected:
    void OnTrashSpawned(Trash& item) override;

private:
    struct Pose {
        engine::Vec3 localPosition;
        engine::Quat localRotation;
    };
    void Smash(engine::Vec3 normal);
    engine::Routine ReleaseItems();
    void RestoreBox();

    engine::Transform* _boxTransform = nullptr;
    ColliderEventsHandler* _boxColliderHandler = nullptr;
    engine::ParticleSystem* _destroyingParticle = nullptr;
    std::vector<engine::Rigidbody*> _boxParts;
    std::map<engine::Transform*, Pose> _boxPartsTransformData;
    engine::ScopedConnection _collisionConnection;
    bool _smashed = false;
};

}  // namespace game
