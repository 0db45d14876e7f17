#pragma once
// BotBrainFullStorageState: drives a full bot to the home exchanger, where its hold is emptied for
// nothing, then waits a few seconds before it searches again.
#include "bots/BotBrainState.h"
#include "engine/time/Routine.h"

namespace game {

class ExchangerInteractiveObject;

class BotBrainFullStorageState final : public BotBrainState {
public:
    // A bot standing by the exchange point this long without its volume emptying it (it was
    // already inside when it filled up) empties there itself.

    explicit BotBrainFullStorageState(StatesDataBuffer& buffer);

    void Enter() override;
    void Exit(std::function<void()> onComplete) override;
    void Update() override;
    const char* Name() const override { return "BotBrainFullStorageState"; }

    ExchangerInteractiveObject* Exchanger() const { return _exchanger; }

private:
    engine::Routine WaitThenSearch(int seconds);

    ExchangerInteractiveObject* _exchanger = nullptr;
    engine::ScopedConnection _unloaded;
    engine::RoutineHandle _routine;
    double _nearSince = -1;
};

}  // namespace game
