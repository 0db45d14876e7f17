/*
 * Runs the boss's fight: whom it faces, when it strikes and when its hands hurt. The radius volume
 * and the trash's collecting events set two flags and the target, and either flag makes the boss
 * alert. The attack routine then picks an attack that is off cooldown and sets its animator
 * trigger; events in the animation switch the hands on and off, and OnAttackEnded starts the
 * cooldown. Setup has to supply the parts before OnEnable, which is where the events are
 * connected.
 */
#include "bots/SciFiBoss.h"

#include "bots/BotsConfig.h"
#include "bots/ContactDamageDealer.h"
#include "camera/CameraController.h"
#include "core/utils/ColliderEventsHandler.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "trash/ITrashCollector.h"
#include "trash/Trash.h"
#include "truck/MovementCoreAgent.h"
#include "truck/TrashCollectorAgent.h"
#include "truck/Zorbel.h"

namespace game {

int SciFiBoss::Attack::AttackHash() const { return engine::Animator::StringToHash(Config.AttackTriggerName); }

// The end of the cooldown already counts as ready: with 5 seconds, an attack that ended at
// 12:00:00 is blocked at 12:00:04 and free at 12:00:05. One that was never used holds the minimum
// time, so it starts out ready.
bool SciFiBoss::Attack::IsOnCooldown(engine::DateTime now) const {
    return LastAttackTime + engine::SecondsToDuration(Config.AttackCooldown) > now;
}

void SciFiBoss::Setup(Trash& trash, engine::Animator& animator, ContactDamageDealer& leftHand, ContactDamageDealer& rightHand,
                      float delayBetweenAttack, const std::vector<BossAttackConfig>& attacks, ColliderEventsHandler* radius) {
    _trash = &trash;
    _animator = &animator;
    _leftHandDamageDealer = &leftHand;
    _rightHandDamageDealer = &rightHand;
    _delayBetweenAttack = delayBetweenAttack;
    _radius = radius;
    _attacks.clear();
    for (const BossAttackConfig& config : attacks) {
        Attack a;
        a.Config = config;
        if (config.LeftHand) a.DamageDealers.push_back(&leftHand);
        if (config.RightHand) a.DamageDealers.push_back(&rightHand);
        // TryPrepareAttack keeps a pointer into this list, so it must not be rebuilt while an
        // attack is current.
        _attacks.push_back(std::move(a));
    }
    // The names must match the events in the animator's graph exactly, as they are the only link
    // between a swing and its hitbox.
    animator.BindEvent("EnableLeftHandDamageDealer", [this] { EnableLeftHandDamageDealer(); });
    animator.BindEvent("DisableLeftHandDamageDealer", [this] { DisableLeftHandDamageDealer(); });
    animator.BindEvent("EnableRightHandDamageDealer", [this] { EnableRightHandDamageDealer(); });
    animator.BindEvent("DisableRightHandDamageDealer", [this] { DisableRightHandDamageDealer(); });
    animator.BindEvent("ShakeCamera", [this] { ShakeCamera(); });
}

void SciFiBoss::OnEnable() {
    // Old connections go first, so being enabled again never leaves a handler connected twice.
    _connections.clear();
    if (_radius) {
        _connections.push_back(_radius->TriggerEntered.Connect([this](engine::Collider& c) { OnTriggerEntered(c); }));
        _connections.push_back(_radius->TriggerExited.Connect([this](engine::Collider& c) { OnTriggerExited(c); }));
    }
    // Shown again while alert: the alert state was entered before and will not start the attacks.
    if (_animator && _animator->IsInState("Alert")) StartAttackRoutine();
    if (!_trash) return;
    _connections.push_back(_trash->CollectingStarted.Connect([this](const TrashCollectingStartedEventArgs& e) {
        // Collecting alone makes the boss alert, even when the truck is outside the radius. The
        // target changes only if the collector has a truck to offer.
        _isCollectingStarted = true;
        TrashCollectorAgent* agent = e.Collector ? e.Collector->CurrentAgent() : nullptr;
        if (agent && agent->GetZorbel()) _currentTarget = agent->GetZorbel();
    }));
    _connections.push_back(_trash->CollectingStopped.Connect([this](const TrashCollectingStoppedEventArgs& e) {
        if (e.Reason == ReasonStoppingCollecting::COLLECTING_COMPLETED) {
            _isCollectingStarted = false;
            // Both flags are cleared on defeat, or a truck still standing in the radius would keep
            // the dying boss alert.
            _isPlayerInRadius = false;
            if (_animator) _animator->SetTrigger(DieTrigger);
        } else {
            // After a broken-off collection the radius flag is left alone, so a truck that is
            // still near keeps the boss alert.
            _isCollectingStarted = false;
        }
    }));
}

void SciFiBoss::OnDisable() {
    _connections.clear();
    StopAttackRoutine();
    // With the connections gone, the truck's exit would go unheard and the flag could stay set.
    _isPlayerInRadius = false;
}

void SciFiBoss::OnTriggerEntered(engine::Collider& other) {
    auto* truck = other.gameObject().GetComponent<Zorbel>();
    if (!truck || truck->IsWrecked()) return;
    _isPlayerInRadius = true;
    _currentTarget = truck;
}

void SciFiBoss::OnTriggerExited(engine::Collider& other) {
    if (other.gameObject().GetComponent<Zorbel>()) _isPlayerInRadius = false;
}

// More than a getter: a target that is gone or wrecked is dropped here, and both alert flags with
// it.
Zorbel* SciFiBoss::CurrentTarget() {
    if (_currentTarget && (!GetWorld().IsAlive(&_currentTarget->gameObject()) || _currentTarget->IsWrecked())) {
        // The wreck goes away: nothing may point at it, and it is no reason to stay alert.
        _currentTarget = nullptr;
        _isPlayerInRadius = false;
        _isCollectingStarted = false;
    }
    return _currentTarget;
}

void SciFiBoss::EnableLeftHandDamageDealer() {
    if (_leftHandDamageDealer) _leftHandDamageDealer->IsActive = true;
}
void SciFiBoss::DisableLeftHandDamageDealer() {
    if (_leftHandDamageDealer) _leftHandDamageDealer->IsActive = false;
}
void SciFiBoss::EnableRightHandDamageDealer() {
    if (_rightHandDamageDealer) _rightHandDamageDealer->IsActive = true;
}
void SciFiBoss::DisableRightHandDamageDealer() {
    if (_rightHandDamageDealer) _rightHandDamageDealer->IsActive = false;
}

void SciFiBoss::ShakeCamera() {
    const BotsTuning::BossTuning& tuning = BotsTuning::Of(GetWorld()).Boss;
    if (_cameraController) _cameraController->ShakeCamera(tuning.ShakeAmplitude, tuning.ShakeFrequency, tuning.ShakeDuration);
}

// Chooses evenly among the attacks off cooldown and makes the choice current, but leaves the hands
// inactive until the animation events enable them. When it returns false, attackHash and the
// current attack are unchanged.
bool SciFiBoss::TryPrepareAttack(int& attackHash) {
    engine::DateTime now = GetWorld().Clock().UtcNow();
    std::vector<Attack*> ready;
    for (Attack& a : _attacks)
        if (!a.IsOnCooldown(now)) ready.push_back(&a);
    if (ready.empty()) return false;
    _currentAttack = ready[GetWorld().Rng().Range(0, static_cast<int>(ready.size()))];
    // The attacks share the same two hands, so the damage is written at each pick; otherwise a
    // hand would still deal that of the attack before.
    for (ContactDamageDealer* dealer : _currentAttack->DamageDealers) dealer->Damage = _currentAttack->Config.Damage;
    attackHash = _currentAttack->AttackHash();
    return true;
}

void SciFiBoss::OnAttackEnded() {
    // The cooldown counts from the end of the attack, not from its choice.
    if (_currentAttack) _currentAttack->LastAttackTime = GetWorld().Clock().UtcNow();
    // An attack cut off between its events must not leave a live hand behind.
    DisableLeftHandDamageDealer();
    DisableRightHandDamageDealer();
}

void SciFiBoss::RotateToTruck(float deltaTime) {
    Zorbel* truck = CurrentTarget();
    if (!truck) return;
    MovementCoreAgent* body = truck->GetMovementCoreAgent();
    engine::Vec3 to = (body ? body->CurrentPosition() : truck->transform().Position()) - transform().Position();
    // Height is dropped so that the boss turns about the vertical axis only and does not tilt
    // towards the truck.
    to.y = 0;
    // Straight above or below there is no direction to normalize, so the rotation stays as it is.
    if (engine::SqrMagnitude(to) < 1e-6f) return;
    engine::Quat wanted = engine::LookRotation(engine::Normalized(to));
    // Covers a share of the remaining turn each call, fast at first and then slower: a turn rate
    // of 5 and a frame of 0.02 s give about a tenth.
    transform().SetRotation(engine::Lerp(transform().Rotation(), wanted, deltaTime * BotsTuning::Of(GetWorld()).Boss.TurnRate));
}

engine::RoutineHandle SciFiBoss::StartAttackRoutine() {
    // Both OnEnable and the alert state may start the attacks; stopping the old routine first
    // keeps it to one at a time.
    StopAttackRoutine();
    _attackRoutine = StartRoutine(AttackRoutine());
    return _attackRoutine;
}

void SciFiBoss::StopAttackRoutine() {
    StopRoutine(_attackRoutine);
    // A trigger that was set but not yet used by the animator would otherwise start the attack
    // after the stop.
    if (_currentAttack && _animator) _animator->ResetTrigger(_currentAttack->AttackHash());
}

// Starts one attack and ends, so the next needs a new StartAttackRoutine. With a delay of 1.5 s, a
// retry interval of 0.5 s and a cooldown that runs out after 1.8 s, the try at 1.5 s fails and the
// one at 2.0 s succeeds.
engine::Routine SciFiBoss::AttackRoutine() {
    co_await engine::WaitForSeconds(_delayBetweenAttack);
    for (;;) {
        int hash = 0;
        if (TryPrepareAttack(hash)) {
            ++_attacksStarted;
            _animator->SetTrigger(hash);
            co_return;
        }
        co_await engine::WaitForSeconds(BotsTuning::Of(GetWorld()).Boss.RetryInterval);
    }
}

int SciFiBoss::Hits() const {
    return (_leftHandDamageDealer ? _leftHandDamageDealer->Hits() : 0) +
           (_rightHandDamageDealer ? _rightHandDamageDealer->Hits() : 0);
}

}  // namespace game
