#pragma once
// IRewardReceiver: what a reward is paid into (the player's instance controller implements it).
#include "economy/IPlayerResourceService.h"

namespace game {

class IRewardReceiver {
public:
    virtual ~IRewardReceiver() = default;
    virtual IPlayerResourceService& ResourceService() = 0;
};

}  // namespace game
