#include "bots/ContactDamageDealer.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "truck/HealthAgent.h"

namespace game {

void ContactDamageDealer::OnTriggerEnter(engine::Collider& other) {
    if (!IsActive) return;
    auto* health = other.gameObject().GetComponent<HealthAgent>();
    // A wrecked truck is no longer a target.
    if (!health || !health->IsAlive()) return;
    health->ApplyDamage(Damage);
    ++_hits;
}

}  // namespace game
