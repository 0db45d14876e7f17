/*
 * Moves one particle system to a collision's first contact point and restarts it, skipping
 * colliders on the ground layer. Awake looks up that layer and, unless the constructor was given
 * sparks, searches the children for them.
 */
#pragma once
// TruckObjectsDetector: throws sparks where the truck bumps into something.
#include "engine/physics/ColliderEvents.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class TruckObjectsDetector final : public engine::Component, public engine::ICollisionListener {
public:
    TruckObjectsDetector() = default;
    explicit TruckObjectsDetector(engine::ParticleSystem* sparks) : _sparks(sparks) {}

    void Awake() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision&) override {}

    engine::ParticleSystem* Sparks() const { return _sparks; }
    int SparksPlayed() const { return _played; }

private:
    // Not owned; while it is null, collisions are ignored.
    engine::ParticleSystem* _sparks = nullptr;
    int _groundLayer = -1;
    int _played = 0;
};

}  // namespace game
