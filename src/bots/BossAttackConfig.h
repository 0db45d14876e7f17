#pragma once
// BossAttackConfig: one attack of the sci-fi boss: the animator trigger that plays it, its damage
// and its cooldown, and which hands strike in it.
#include <cstdint>
#include <string>

namespace game {

struct BossAttackConfig {
    std::string AttackTriggerName;  // an animator trigger of the boss's graph
    std::int64_t Damage = 0;        // health points per touching hit
    float AttackCooldown = 0;       // seconds from the end of its animation
    bool LeftHand = true;           // hitboxes this attack arms
    bool RightHand = true;
};

}  // namespace game
