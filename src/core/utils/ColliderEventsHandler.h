#pragma once
// ColliderEventsHandler: relays the trigger and collision events of its object's collider to
// whoever listens (locations, bot barriers, crate bonus, NPC characters).
#include "engine/base/Event.h"
#include "engine/physics/ColliderEvents.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

namespace game {

class ColliderEventsHandler final : public engine::Component, public engine::ITriggerListener, public engine::ICollisionListener {
public:
    // Null until Awake has run. Inside this class the plain name Collider means this method, so
    // the type is written engine::Collider.
    engine::Collider* Collider() const { return _collider; }

    // The argument is the other collider in the contact, not the one returned by Collider().
    engine::Event<engine::Collider&> TriggerEntered;
    engine::Event<engine::Collider&> TriggerExited;
    engine::Event<const engine::Collision&> CollisionEntered;
    engine::Event<const engine::Collision&> CollisionExited;

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override { TriggerEntered.Invoke(other); }
    void OnTriggerExit(engine::Collider& other) override { TriggerExited.Invoke(other); }
    void OnCollisionEnter(const engine::Collision& c) override { CollisionEntered.Invoke(c); }
    void OnCollisionExit(const engine::Collision& c) override { CollisionExited.Invoke(c); }

private:
    engine::Collider* _collider = nullptr;
};

}  // namespace game
