#pragma once
// TrashBotStates: the four states of a trash bot and the record they share (one seam: they are
// small and only the behaviour makes them).
#include "bots/TrashBotBehaviour.h"
#include "engine/time/Routine.h"

namespace game {

struct TrashBotBehaviourState::CommonFields {
    game::Trash* Trash = nullptr;
    engine::Animator* Animator = nullptr;
    TrashBotConfig Config;
    std::string AttackClip = "Attack";
    TrashBotBehaviour* StateSwitcher = nullptr;  // also the routine runner
    Zorbel* TargetTruck = nullptr;
    engine::Vec3 DefaultPosition{0, 0, 0};
    bool IsDefaultPositionSetup = false;
    bool IsPlayerInRadius = false;
    bool IsCollecting = false;
    int Hits = 0;  // hits that landed (for the run's figures)
    ColliderEventsHandler* Radius = nullptr;

    bool NeedToFollow() const { return IsPlayerInRadius || IsCollecting; }
    void SetAnimator(bool idle, bool run, bool death, bool attack) const;
    // The target truck while it is alive; a wrecked or destroyed one is let go.
    Zorbel* LiveTarget();
};

class HiddenBotState final : public TrashBotBehaviourState {
public:
    using TrashBotBehaviourState::TrashBotBehaviourState;
    void Enter() override;
    void Exit(std::function<void()> onComplete) override;

private:
    void GoIdle();
    engine::ScopedConnection _stateChanged;
};

class IdleBotState final : public TrashBotBehaviourState {
public:
    using TrashBotBehaviourState::TrashBotBehaviourState;
    void Enter() override;
    void Exit(std::function<void()> onComplete) override;

private:
    engine::Routine WalkBack();
    engine::ScopedConnection _collectingStarted;
    engine::RoutineHandle _walk;
};

class FollowTruckBotState final : public TrashBotBehaviourState {
public:
    using TrashBotBehaviourState::TrashBotBehaviourState;
    void Enter() override;
    void Exit(std::function<void()> onComplete) override;

private:
    engine::Routine Follow();
    engine::Routine Attack();
    engine::RoutineHandle _follow;
};

class DeathBotState final : public TrashBotBehaviourState {
public:
    using TrashBotBehaviourState::TrashBotBehaviourState;
    void Enter() override;
};

}  // namespace game
