/*
 * Carries a trash bot from hiding to idling, chasing and dying, and back to hiding. Idle starts
 * when the trash awaits collection and gives way to the chase when a collector with a truck starts
 * on it; the chase falls back to idle, which walks the bot home. Home position, target truck and
 * flags live in the shared Fields, so they outlast a switch. The behaviour runs the routines, so
 * idle and follow must stop their own on Exit, or two would move the bot at once.
 */
#include "bots/TrashBotStates.h"

#include "bots/BotsConfig.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "trash/ITrashCollector.h"
#include "trash/Trash.h"
#include "truck/HealthAgent.h"
#include "truck/MovementCoreAgent.h"
#include "truck/TrashCollectorAgent.h"
#include "truck/Zorbel.h"

#include <memory>

namespace game {

namespace {
float AverageClipLength(engine::Animator* animator, const std::string& clip) {
    float length = animator ? animator->ClipLength(clip) : 0.0f;
    // A missing animator or clip falls back to 0.6 s, so a swing still takes time.
    return length > 0 ? length : 0.6f;
}

engine::Vec3 BodyOf(Zorbel& truck) {
    MovementCoreAgent* body = truck.GetMovementCoreAgent();
    return body ? body->CurrentPosition() : truck.transform().Position();
}

// Turns the bot so that its forward axis points from `from` to itself, then steps it towards `from`.
void StepTowards(engine::Transform& self, engine::Vec3 to, float step) {
    engine::Vec3 away = self.Position() - to;
    away.y = 0;
    // Closer than a millimetre there is no usable direction, so the bot keeps its rotation.
    if (engine::SqrMagnitude(away) > 1e-6f) self.SetRotation(engine::LookRotation(away));
    // The target takes the bot's own height, which keeps the step horizontal. At a fixed step of
    // 0.02 s, a speed of 4 m/s gives a step of 0.08 m.
    engine::Vec3 target(to.x, self.Position().y, to.z);
    self.SetPosition(engine::MoveTowards(self.Position(), target, step));
}
}  // namespace

void TrashBotBehaviourState::CommonFields::SetAnimator(bool idle, bool run, bool death, bool attack) const {
    if (!Animator) return;
    Animator->SetBool(TrashBotBehaviour::IdleParameter, idle);
    Animator->SetBool(TrashBotBehaviour::RunParameter, run);
    Animator->SetBool(TrashBotBehaviour::DeathParameter, death);
    Animator->SetBool(TrashBotBehaviour::AttackParameter, attack);
}

Zorbel* TrashBotBehaviourState::CommonFields::LiveTarget() {
    if (!TargetTruck) return nullptr;
    engine::World& world = StateSwitcher->GetWorld();
    // Letting go is lasting: the shared pointer is cleared, so later calls return null until idle
    // picks a truck again.
    if (!world.IsAlive(&TargetTruck->gameObject()) || TargetTruck->IsWrecked()) TargetTruck = nullptr;
    return TargetTruck;
}

// ---- hidden

void HiddenBotState::Enter() {
    // The trash may already be waiting, in which case there is no change left to listen for.
    if (Fields.Trash->CurrentState() == TrashStateKind::AwaitingCollectTrashState) {
        GoIdle();
        return;
    }
    _stateChanged = Fields.Trash->StateChanged.Connect([this](AbstractTrashState* s) {
        if (s->Kind() == TrashStateKind::AwaitingCollectTrashState) GoIdle();
    });
}

void HiddenBotState::GoIdle() {
    _stateChanged.Disconnect();
    Fields.SetAnimator(true, false, false, false);
    // Forgets the old home, so the idle state entered next does not walk anywhere and the next
    // collection records a new spot.
    Fields.IsDefaultPositionSetup = false;
    Fields.StateSwitcher->SwitchState<IdleBotState>();
}

void HiddenBotState::Exit(std::function<void()> onComplete) {
    _stateChanged.Disconnect();
    if (onComplete) onComplete();
}

// ---- idle

void IdleBotState::Enter() {
    _collectingStarted = Fields.Trash->CollectingStarted.Connect([this](const TrashCollectingStartedEventArgs& e) {
        // Home is recorded only once per appearance; a collection that starts while the bot is
        // still walking back must not move it.
        if (!Fields.IsDefaultPositionSetup) {
            Fields.DefaultPosition = Fields.StateSwitcher->transform().Position();
            Fields.IsDefaultPositionSetup = true;
        }
        TrashCollectorAgent* agent = e.Collector ? e.Collector->CurrentAgent() : nullptr;
        Fields.TargetTruck = agent ? agent->GetZorbel() : nullptr;
        // An agent that names no truck may still sit below one in the hierarchy.
        if (!Fields.TargetTruck && agent) Fields.TargetTruck = agent->gameObject().GetComponentInParent<Zorbel>();
        // A bot's collector has no truck to chase: the trash bot just lets itself be taken.
        if (Fields.TargetTruck) Fields.StateSwitcher->SwitchState<FollowTruckBotState>();
    });
    _walk = Fields.StateSwitcher->StartRoutine(WalkBack());
}

engine::Routine IdleBotState::WalkBack() {
    if (!Fields.IsDefaultPositionSetup) co_return;
    Fields.SetAnimator(false, true, false, false);
    engine::Transform& self = Fields.StateSwitcher->transform();
    for (;;) {
        engine::Vec3 d = self.Position() - Fields.DefaultPosition;
        d.y = 0;
        // Height is left out of the distance, as StepTowards never changes it and the loop could
        // otherwise fail to end.
        if (engine::Magnitude(d) <= BotsTuning::Of(Fields.StateSwitcher->GetWorld()).TrashBots.ArrivalDistance) break;
        StepTowards(self, Fields.DefaultPosition, Fields.Config.MoveSpeed * Fields.StateSwitcher->GetTime().fixedDeltaTime);
        co_await engine::WaitForFixedStep();
    }
    Fields.SetAnimator(true, false, false, false);
}

void IdleBotState::Exit(std::function<void()> onComplete) {
    _collectingStarted.Disconnect();
    Fields.StateSwitcher->StopRoutine(_walk);
    if (Fields.Animator) {
        Fields.Animator->SetBool(TrashBotBehaviour::IdleParameter, false);
        Fields.Animator->SetBool(TrashBotBehaviour::RunParameter, false);
    }
    if (onComplete) onComplete();
}

// ---- follow

void FollowTruckBotState::Enter() { _follow = Fields.StateSwitcher->StartRoutine(Follow()); }

engine::Routine FollowTruckBotState::Follow() {
    if (Fields.Animator) Fields.Animator->SetBool(TrashBotBehaviour::RunParameter, true);
    engine::Transform& self = Fields.StateSwitcher->transform();
    for (;;) {
        // Looked up again on every pass, because the truck can be wrecked or destroyed while the
        // routine waits.
        Zorbel* truck = Fields.LiveTarget();
        if (!Fields.NeedToFollow() || !truck) {
            if (Fields.Animator) Fields.Animator->SetBool(TrashBotBehaviour::RunParameter, false);
            Fields.StateSwitcher->SwitchState<IdleBotState>();
            co_return;
        }
        engine::Vec3 target = BodyOf(*truck);
        engine::Vec3 d = target - self.Position();
        d.y = 0;
        float distance = engine::Magnitude(d);
        // The range test below uses the distance from before this step. With a range of 2.5 m and
        // a step of 0.08 m, a standing truck 2.55 m away is approached to 2.47 m now and attacked
        // on the next pass.
        StepTowards(self, target, Fields.Config.MoveSpeed * Fields.StateSwitcher->GetTime().fixedDeltaTime);
        if (distance <= Fields.Config.AttackRange) {
            // Its own routine: leaving this state does not cut a swing short.
            engine::RoutineHandle attack = Fields.StateSwitcher->StartRoutine(Attack());
            // The chase pauses until the swing has ended, so the bot neither steps nor starts
            // another swing meanwhile.
            engine::WaitUntil running([attack] { return !attack.IsRunning(); });
            co_await running;
        }
        co_await engine::WaitForFixedStep();
    }
}

engine::Routine FollowTruckBotState::Attack() {
    // The hit falls in the middle of the clip: with the 0.6 s fallback, 0.3 s before it and 0.3 s
    // after.
    float half = AverageClipLength(Fields.Animator, Fields.AttackClip) * 0.5f;
    if (Fields.Animator) {
        Fields.Animator->SetBool(TrashBotBehaviour::RunParameter, false);
        Fields.Animator->SetBool(TrashBotBehaviour::AttackParameter, true);
    }
    co_await engine::WaitForSeconds(half);
    // The truck had half a swing to drive off or be wrecked, so target, distance and health are
    // checked at the moment of the hit. HitReachMargin widens the range a little for this second
    // check.
    if (Zorbel* truck = Fields.LiveTarget()) {
        engine::Vec3 d = BodyOf(*truck) - Fields.StateSwitcher->transform().Position();
        d.y = 0;
        HealthAgent* health = truck->GetHealthAgent();
        if (engine::Magnitude(d) <=
                Fields.Config.AttackRange + BotsTuning::Of(Fields.StateSwitcher->GetWorld()).TrashBots.HitReachMargin &&
            health && health->IsAlive()) {
            health->ApplyDamage(Fields.Config.Damage);
            ++Fields.Hits;
        }
    }
    co_await engine::WaitForSeconds(half);
    if (Fields.Animator) {
        Fields.Animator->SetBool(TrashBotBehaviour::RunParameter, true);
        Fields.Animator->SetBool(TrashBotBehaviour::AttackParameter, false);
    }
}

void FollowTruckBotState::Exit(std::function<void()> onComplete) {
    // Stops the chase only; the handle of a running swing is not kept here.
    Fields.StateSwitcher->StopRoutine(_follow);
    if (Fields.Animator) {
        Fields.Animator->SetBool(TrashBotBehaviour::AttackParameter, false);
        Fields.Animator->SetBool(TrashBotBehaviour::RunParameter, false);
    }
    if (onComplete) onComplete();
}

// ---- death

void DeathBotState::Enter() {
    Fields.SetAnimator(false, false, true, false);
    // Hidden leaves the animator alone until the trash awaits collection again, so the death flag
    // stays set until GoIdle clears it.
    Fields.StateSwitcher->SwitchState<HiddenBotState>();
}

}  // namespace game
