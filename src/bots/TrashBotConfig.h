#pragma once
// TrashBotConfig: how a trash bot walks and hits.
#include <cstdint>

namespace game {

struct TrashBotConfig {
    float MoveSpeed = 4;       // m/s
    float AttackRange = 2.5f;  // m
    std::int64_t Damage = 3;   // health points per hit
};

}  // namespace game
