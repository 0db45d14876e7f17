#pragma once
// BotBrainGoToTrashState: drives to the claimed item; the bot's collector starts on it by itself
// once it is within reach. Someone else taking the item sends the bot searching again.
#include "bots/BotBrainState.h"
#include "trash/TrashEventArgs.h"

namespace game {

class BotBrainGoToTrashState final : public BotBrainState {
public:
    // A bot that has not reached its item in this many seconds (the way is blocked) looks again.

    using BotBrainState::BotBrainState;

    void Enter() override;
    void Exit(std::function<void()> onComplete) override;
    void ForceStop() override;
    void Update() override;
    const char* Name() const override { return "BotBrainGoToTrashState"; }

private:
    void DropSubscriptions();
    void TrashOnCollectingStarted(const TrashCollectingStartedEventArgs& e);

    engine::ScopedConnection _collectingStarted, _storageIsFull;
    double _enteredAt = 0;
};

}  // namespace game
