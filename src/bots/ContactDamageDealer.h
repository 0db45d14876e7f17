#pragma once
// ContactDamageDealer: a hitbox: while active, a truck that enters its volume takes its damage.
#include "engine/physics/ColliderEvents.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace game {

class ContactDamageDealer final : public engine::Component, public engine::ITriggerListener {
public:
    bool IsActive = false;
    std::int64_t Damage = 0;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider&) override {}

    int Hits() const { return _hits; }

private:
    int _hits = 0;
};

}  // namespace game
