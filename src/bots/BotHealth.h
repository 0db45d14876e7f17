#pragma once
// BotHealth: a bot's health points: a hit at most once a second, slower driving as health drops,
// a darker, battered look, and Died at zero.
#include "engine/base/Event.h"
#include "engine/time/Clock.h"

namespace engine {
class Animator;
class Material;
class NavMeshAgent;
}  // namespace engine

namespace game {

class IVibrationService;

class BotHealth {
public:
    static constexpr const char* AnimatorValue = "Value";
    static constexpr const char* DamageProperty = "_DetailAlbedoMapScale";

    // The agent's speed now is the speed at full health. Vibration, animator and material are optional.
    BotHealth(engine::NavMeshAgent& navMeshAgent, int defaultHealthPoints, IVibrationService* vibration,
              engine::Animator* animator, engine::Material* material, const engine::IClock& clock);

    engine::Event<> Died;
    engine::Event<> HealthChanged;

    void ApplyDamage(int value);
    int CurrentHealth() const { return _currentHealth; }
    int MaxHealth() const { return _defaultHealthPoints; }
    float DefaultMovementSpeed() const { return _defaultMovementSpeed; }
    // The agent speed the health allows (the brain's freeze restores this, never a stale 0).
    float SpeedForHealth() const;

private:
    void UpdateDamageLook();

    engine::NavMeshAgent& _navMeshAgent;
    int _defaultHealthPoints;
    int _currentHealth;
    float _defaultMovementSpeed;
    IVibrationService* _vibration;
    engine::Animator* _animator;
    engine::Material* _material;
    const engine::IClock& _clock;
    engine::DateTime _lastTakingDamageTime = engine::DateTimeMin();
};

}  // namespace game
