/*
 * Links the boss's animator states to its logic. Idle raises the alert parameter once the boss has
 * a reason, alert turns it to the truck and owns the attack routine from enter to exit, and
 * leaving an attack state closes that attack.
 */
#include "bots/SciFiBossStates.h"

#include "bots/SciFiBoss.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace game {

SciFiBoss* SciFiBossStateBase::Boss(engine::Animator& animator) {
    if (!_boss) _boss = animator.gameObject().GetComponentInParent<SciFiBoss>();
    return _boss;
}

void SciFiBossIdleState::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    SciFiBoss* boss = Boss(animator);
    if (!boss) return;
    boss->CurrentTarget();  // lets go of a wrecked truck
    if (!animator.GetBool(SciFiBoss::AlertParameter) && boss->IsAlertState()) animator.SetBool(SciFiBoss::AlertParameter, true);
}

void SciFiBossAlertState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    if (SciFiBoss* boss = Boss(animator)) boss->StartAttackRoutine();
}

void SciFiBossAlertState::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    SciFiBoss* boss = Boss(animator);
    if (!boss || !animator.GetBool(SciFiBoss::AlertParameter)) return;
    // Must come before the alert check: turning looks up the target, which drops a wrecked truck
    // and clears the alert flags, so the check below sees the change in the same frame.
    boss->RotateToTruck(animator.GetTime().deltaTime);
    if (!boss->IsAlertState()) animator.SetBool(SciFiBoss::AlertParameter, false);
}

void SciFiBossAlertState::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    if (SciFiBoss* boss = Boss(animator)) boss->StopAttackRoutine();
}

void SciFiBossAttackState::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    if (SciFiBoss* boss = Boss(animator)) boss->OnAttackEnded();
}

}  // namespace game
