#pragma once
// Reward: a reward kind and how much of it.
#include "economy/RewardConfig.h"

namespace game {

class Reward {
public:
    Reward(const RewardConfig* config, double amount) : _config(config), _amount(amount) {}
    const RewardConfig* Config() const { return _config; }
    double Amount() const { return _amount; }

private:
    const RewardConfig* _config;  // authored content, outlives the reward
    double _amount;
};

}  // namespace game
