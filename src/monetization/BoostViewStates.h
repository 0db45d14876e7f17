/*
 * Each state keeps a reference to the BoostView it belongs to, so it must not outlive that view.
 * The hidden state has no exit work, while the visible and active states declare their own exits
 * and hold a handle for a timed routine.
 */
#pragma once
// The three states of a HUD boost view: hidden, visible (offered) and active (running).
#include "engine/base/Event.h"
#include "engine/scene/StateMachine.h"
#include "engine/time/Routine.h"

namespace game {

class BoostView;

class BoostViewHiddenState final : public engine::IState {
public:
    explicit BoostViewHiddenState(BoostView& view) : _view(view) {}
    void Enter() override;
    // Completes before returning, so leaving the hidden state takes no time and needs nothing
    // undone.
    void Exit(std::function<void()> onComplete) override { onComplete(); }

private:
    BoostView& _view;
};

class BoostViewVisibleState final : public engine::IState {
public:
    explicit BoostViewVisibleState(BoostView& view) : _view(view) {}
    void Enter() override;
    void Exit(std::function<void()> onComplete) override;
    // The boost was bought while offered.
    void OnBought();

private:
    engine::Routine HideAfterWait();

    BoostView& _view;
    engine::RoutineHandle _hideRoutine;
    engine::ScopedConnection _click;
};

class BoostViewActiveState final : public engine::IState {
public:
    explicit BoostViewActiveState(BoostView& view) : _view(view) {}
    void Enter() override;
    void Exit(std::function<void()> onComplete) override;

private:
    engine::Routine Countdown();
    void StopTimer(float duration, std::function<void()> then);

    BoostView& _view;
    engine::RoutineHandle _timerRoutine;
};

}  // namespace game
