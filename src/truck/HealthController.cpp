/*
 * Healing and damage both end up in AppendHealth, which clamps the result, stores it and raises
 * the events. Damage is first scaled by the resistance multiplier and made negative. Normalized
 * amounts are shares of the maximum, so 0.25 of 200 is 50 points.
 */
#include "truck/HealthController.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace game {

// The type argument is ignored: both characteristics are read again on each call, and one shield
// event is raised even if nothing changed.
void HealthController::UpdateCharacteristicsValue(TruckCharacteristicType) {
    SetMaxHealthAmount(static_cast<std::int64_t>(std::trunc(_manager->GetValue(TruckCharacteristicType::HEALTH, true))));
    float resistance = _manager->GetValue(TruckCharacteristicType::DAMAGE_RESISTANCE, true);
    SetDamageResistance(resistance);
    if (resistance >= 1)
        ShieldDisabled.Invoke();
    else
        ShieldEnabled.Invoke();
}

void HealthController::SetMaxHealthAmount(std::int64_t value) {
    if (value <= 0) throw std::out_of_range("Value can`t be less zero");
    // The filled share is kept, not the points: 5 of 10 becomes 12 of 25, with 12.5 truncated. The
    // division needs the old maximum, so that is overwritten afterwards.
    _currentHealthPoints = static_cast<std::int64_t>(
        std::trunc(static_cast<float>(_currentHealthPoints) / static_cast<float>(_maxHealthPoints) * static_cast<float>(value)));
    _maxHealthPoints = value;
    MaxHealthChanged.Invoke();
}

void HealthController::SetDamageResistance(float value) {
    // NaN is tested separately because std::clamp would let it through.
    _damageResistance = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, std::numeric_limits<float>::max());
}

void HealthController::Append(std::int64_t amount) {
    if (amount < 0) throw std::out_of_range("Appending health points can`t be less zero");
    AppendHealth(amount);
}

void HealthController::AppendNormalized(float value) {
    Append(static_cast<std::int64_t>(std::trunc(static_cast<float>(_maxHealthPoints) * value)));
}

void HealthController::ApplyDamage(std::int64_t amount) {
    if (amount < 0) throw std::out_of_range("Applying damage points can`t be less zero");
    // Flooring a negative number rounds damage up: 5 points at a multiplier of 0.3 give -1.5,
    // which costs 2 health.
    AppendHealth(static_cast<std::int64_t>(std::floor(_damageResistance * -static_cast<float>(amount))));
}

void HealthController::ApplyNormalizedDamage(float value) {
    ApplyDamage(static_cast<std::int64_t>(std::trunc(static_cast<float>(_maxHealthPoints) * value)));
}

void HealthController::Kill() { ApplyDamage(_maxHealthPoints); }

void HealthController::FullyRestore() {
    std::int64_t old = _currentHealthPoints;
    _currentHealthPoints = _maxHealthPoints;
    HealthChanged.Invoke({_maxHealthPoints, _maxHealthPoints, _maxHealthPoints - old});
}

void HealthController::AppendHealth(std::int64_t amount) {
    std::int64_t old = _currentHealthPoints;
    float sum = static_cast<float>(old) + static_cast<float>(amount);
    // Clamping keeps health within 0 and the maximum, so the reported change can be smaller than
    // the request: healing 30 at 90 of 100 reports 10.
    std::int64_t now = static_cast<std::int64_t>(std::trunc(std::clamp(sum, 0.0f, static_cast<float>(_maxHealthPoints))));
    _currentHealthPoints = now;
    HealthChanged.Invoke({_maxHealthPoints, now, now - old});
    // HealthChanged always goes out first, so listeners see the final zero before the end is
    // announced.
    if (now <= 0) HealthEnded.Invoke();
}

}  // namespace game
