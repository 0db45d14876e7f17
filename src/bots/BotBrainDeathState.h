#pragma once
// BotBrainDeathState: the explosion: the bot lets go of its claim and its collection, shrinks
// away and reports its death to the bot.
#include "bots/BotBrainState.h"
#include "engine/time/Routine.h"
#include "engine/tweens/TweenHandle.h"

namespace game {

class BotBrainDeathState final : public BotBrainState {
public:
    using BotBrainState::BotBrainState;

    // No death subscription: the bot is already dying.
    void Enter() override;
    void Exit(std::function<void()> onComplete) override;
    void ForceStop() override { Exit(nullptr); }
    const char* Name() const override { return "BotBrainDeathState"; }

private:
    engine::Routine DeathRoutine();

    engine::RoutineHandle _routine;
    engine::TweenHandle _tween;
};

}  // namespace game
