/*
 * Turns hits into lost health, a slower agent and a more damaged look, and announces death once.
 * Speed and look are derived from the health left, not adjusted step by step, so they cannot drift
 * from it.
 */
#include "bots/BotHealth.h"

#include "audio/IVibrationService.h"
#include "bots/BotsConfig.h"
#include "engine/animation/Animator.h"
#include "engine/base/Math.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/render/Material.h"

#include <algorithm>

namespace game {

// At least one point is enforced because speed and look divide by the maximum.
BotHealth::BotHealth(engine::NavMeshAgent& navMeshAgent, int defaultHealthPoints, IVibrationService* vibration,
                     engine::Animator* animator, engine::Material* material, const engine::IClock& clock)
    : _navMeshAgent(navMeshAgent),
      _defaultHealthPoints(std::max(1, defaultHealthPoints)),
      _currentHealth(_defaultHealthPoints),
      _defaultMovementSpeed(navMeshAgent.Speed()),
      _vibration(vibration),
      _animator(animator),
      _material(material),
      _clock(clock) {
    UpdateDamageLook();
}

// Proportional to the health left: speed 6 with 2 of 3 points gives 4, and zero or less gives 0.
float BotHealth::SpeedForHealth() const {
    return _defaultMovementSpeed * static_cast<float>(std::max(0, _currentHealth)) / static_cast<float>(_defaultHealthPoints);
}

void BotHealth::ApplyDamage(int value) {
    engine::DateTime now = _clock.UtcNow();
    if (now - _lastTakingDamageTime <
        engine::SecondsToDuration(BotsTuning::Of(_navMeshAgent.GetWorld()).TruckBot.MinDamageInterval))
        return;
    if (_currentHealth <= 0) return;  // a wreck is not hit again (and dies once)
    // Only hits that count restart the interval, so constant ramming still hurts once per
    // interval.
    _lastTakingDamageTime = now;
    _currentHealth -= value;
    if (_vibration) _vibration->Vibrate(VibrationType::LIGHT);
    HealthChanged.Invoke();
    _navMeshAgent.SetSpeed(SpeedForHealth());
    UpdateDamageLook();
    if (_currentHealth <= 0) {
        if (_vibration) _vibration->Vibrate(VibrationType::MEDIUM);
        // Raised last, when speed and look already match the final health.
        Died.Invoke();
    }
}

void BotHealth::UpdateDamageLook() {
    // With 3 of 4 points left the loss is 0.25 and the material gets 0.5; it reaches its full 1 at
    // half health, while the animator runs on to zero health.
    float loss = 1.0f - static_cast<float>(_currentHealth) / static_cast<float>(_defaultHealthPoints);
    if (_animator) _animator->SetFloat(AnimatorValue, loss);
    if (_material) _material->SetFloat(DamageProperty, engine::Clamp01(2.0f * loss));
}

}  // namespace game
