/*
 * Splits a crane's behaviour into states that work on one set of fields kept by the crane, so the
 * request list and the current request outlive a switch. Idle gives way to selecting as a request
 * comes in, and selecting and executing alternate until the list is empty.
 */
#pragma once
// The crane's three states: idle (back to the rail's start), choosing the next request it can
// carry out, and carrying one container.
#include "engine/base/Event.h"
#include "engine/scene/StateMachine.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/TweenHandle.h"
#include "port/Crane.h"

#include <functional>

namespace game {

class CraneState : public engine::IState {
public:
    explicit CraneState(Crane& crane) : _crane(crane), _fields(crane.Fields()) {}
    void Enter() override {}
    // The next state takes over through onComplete, so an override has to call it as well.
    void Exit(std::function<void()> onComplete) override { onComplete(); }
    virtual void AddRequest(MoveRequest& request) { _fields.AvailableRequest.push_back(&request); }

protected:
    Crane& _crane;
    Crane::CommonFields& _fields;
};

class CraneIdleState final : public CraneState {
public:
    using CraneState::CraneState;
    void Enter() override;
    void Exit(std::function<void()> onComplete) override;
    void AddRequest(MoveRequest& request) override;

private:
    engine::Sequence _move;
};

class CraneSelectRequestState final : public CraneState {
public:
    using CraneState::CraneState;
    void Enter() override;
    void Exit(std::function<void()> onComplete) override;

private:
    void Execute(MoveRequest& request);
    // Connections to requests that cannot start yet, held while this state waits for one of them.
    std::vector<engine::ScopedConnection> _waits;
};

class CraneExecuteRequestState final : public CraneState {
public:
    using CraneState::CraneState;
    void Enter() override;

private:
    void MoveAndTurnTo(const engine::Vec3& point, std::function<void()> done);
    void Lift(std::function<void()> done);
    void Release(std::function<void()> done);
    void Finish();
};

}  // namespace game
