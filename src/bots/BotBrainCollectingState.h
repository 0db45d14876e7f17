#pragma once
// BotBrainCollectingState: waits by the item while the bot's collector takes it, then searches
// again or heads for the exchanger when the hold is full.
#include "bots/BotBrainState.h"

namespace game {

class BotBrainCollectingState final : public BotBrainState {
public:
    using BotBrainState::BotBrainState;

    void Enter() override;
    void Exit(std::function<void()> onComplete) override;
    void ForceStop() override;
    const char* Name() const override { return "BotBrainCollectingState"; }

private:
    engine::ScopedConnection _collectingStopped;
};

}  // namespace game
