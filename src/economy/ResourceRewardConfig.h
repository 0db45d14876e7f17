#pragma once
// ResourceRewardConfig: a reward paid as an amount of one resource.
#include "economy/GameResourceConfig.h"
#include "economy/RewardConfig.h"

namespace game {

class ResourceRewardConfig final : public RewardConfig {
public:
    explicit ResourceRewardConfig(GameResourceConfig resource) : Resource(std::move(resource)) {}
    const std::string& Sprite() const override { return Resource.Sprite; }
    // Appends the amount with views updated.
    void IssueReward(IRewardReceiver& receiver, double amount, ResourceSupplierType supplier) const override;

    GameResourceConfig Resource;
};

}  // namespace game
