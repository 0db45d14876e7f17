#pragma once
// BotBrainManualControlState: the tutorial steers the bot: it follows a target until it is within
// a distance, then calls back once.
#include "bots/BotBrainState.h"

namespace game {

class BotBrainManualControlState final : public BotBrainState {
public:
    using BotBrainState::BotBrainState;

    void SetDestination(engine::Transform* target, float callbackDistance, std::function<void()> callback) override;
    void Update() override;
    const char* Name() const override { return "BotBrainManualControlState"; }
    bool HasTarget() const { return _hasTarget; }

private:
    engine::Transform* _targetTransform = nullptr;
    float _callbackDistance = 0;
    std::function<void()> _destinationReachedCallback;
    bool _hasTarget = false;
};

}  // namespace game
