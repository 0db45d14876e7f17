#pragma once
// SciFiBossStates: the behaviours on the boss animator's idle, alert and attack states.
#include "engine/scene/StateMachineBehaviour.h"

namespace game {

class SciFiBoss;

class SciFiBossStateBase : public engine::StateMachineBehaviour {
protected:
    // The boss among the animator's parents (found once).
    SciFiBoss* Boss(engine::Animator& animator);

private:
    SciFiBoss* _boss = nullptr;
};

class SciFiBossIdleState final : public SciFiBossStateBase {
public:
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
};

class SciFiBossAlertState final : public SciFiBossStateBase {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
};

class SciFiBossAttackState final : public SciFiBossStateBase {
public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info) override;
};

}  // namespace game
