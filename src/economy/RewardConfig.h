#pragma once
// RewardConfig: a kind of reward (authored); knows its icon and how to pay itself out.
#include "economy/IRewardReceiver.h"
#include "economy/ResourceSupplierType.h"

#include <string>

namespace game {

class RewardConfig {
public:
    virtual ~RewardConfig() = default;
    virtual const std::string& Sprite() const = 0;
    virtual void IssueReward(IRewardReceiver& receiver, double amount, ResourceSupplierType supplier) const = 0;
};

}  // namespace game
