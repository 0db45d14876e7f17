#pragma once
// SciFiBoss: the big creature that is itself a trash item: defeated by collecting it. While the
// player's truck is near or its collection runs it turns to the truck and strikes with its hands;
// its states live in the animator graph, whose state behaviours call back here.
#include "bots/BossAttackConfig.h"
#include "engine/base/Event.h"
#include "engine/physics/ColliderEvents.h"
#include "engine/scene/Component.h"
#include "engine/time/Clock.h"
#include "engine/time/Routine.h"

#include <vector>

namespace engine {
class Animator;
}

namespace game {

class CameraController;
class ColliderEventsHandler;
class ContactDamageDealer;
class Trash;
class Zorbel;

class SciFiBoss final : public engine::Component {
public:
    static constexpr const char* AlertParameter = "IsAlertState";
    static constexpr const char* DieTrigger = "IsDie";

    struct Attack {
        BossAttackConfig Config;
        std::vector<ContactDamageDealer*> DamageDealers;
        engine::DateTime LastAttackTime = engine::DateTimeMin();
        int AttackHash() const;
        bool IsOnCooldown(engine::DateTime now) const;
    };

    // ---- authored (by the enemy builder) ----
    void Setup(Trash& trash, engine::Animator& animator, ContactDamageDealer& leftHand, ContactDamageDealer& rightHand,
               float delayBetweenAttack, const std::vector<BossAttackConfig>& attacks, ColliderEventsHandler* radius);

    void Initialize(CameraController* cameraController) { _cameraController = cameraController; }

    void OnEnable() override;
    void OnDisable() override;

    // Animation events.
    void EnableLeftHandDamageDealer();
    void DisableLeftHandDamageDealer();
    void EnableRightHandDamageDealer();
    void DisableRightHandDamageDealer();
    void ShakeCamera();

    // Used by the animator's state behaviours.
    bool IsAlertState() const { return _isCollectingStarted || _isPlayerInRadius; }
    float DelayBetweenAttack() const { return _delayBetweenAttack; }
    // Picks an attack off cooldown at random and arms its hitboxes; false when all cool down.
    bool TryPrepareAttack(int& attackHash);
    void OnAttackEnded();
    void RotateToTruck(float deltaTime);
    engine::Animator& GetAnimator() const { return *_animator; }
    const std::vector<Attack>& Attacks() const { return _attacks; }
    const Attack* CurrentAttack() const { return _currentAttack; }
    Zorbel* CurrentTarget();
    int Hits() const;
    int AttacksStarted() const { return _attacksStarted; }
    void CountAttackStarted() { ++_attacksStarted; }

    // The attack routine of the alert state runs on the boss.
    engine::RoutineHandle StartAttackRoutine();
    void StopAttackRoutine();

private:
    engine::Routine AttackRoutine();
    void OnTriggerEntered(engine::Collider& other);
    void OnTriggerExited(engine::Collider& other);

    Trash* _trash = nullptr;
    engine::Animator* _animator = nullptr;
    ContactDamageDealer* _leftHandDamageDealer = nullptr;
    ContactDamageDealer* _rightHandDamageDealer = nullptr;
    float _delayBetweenAttack = 1.5f;
    std::vector<Attack> _attacks;
    ColliderEventsHandler* _radius = nullptr;
    bool _isCollectingStarted = false;
    bool _isPlayerInRadius = false;
    Zorbel* _currentTarget = nullptr;
    Attack* _currentAttack = nullptr;
    CameraController* _cameraController = nullptr;
    engine::RoutineHandle _attackRoutine;
    std::vector<engine::ScopedConnection> _connections;
    int _attacksStarted = 0;
};

}  // namespace game
