/*
 * Health is a current and maximum pair of whole points, and the events let others follow it
 * without polling. HealthChanged carries a snapshot of the values, while the other events carry
 * nothing and listeners read the getters.
 */
#pragma once
// HealthController: the truck's health points: damage through the resistance multiplier, healing,
// maximum from the HEALTH characteristic, the shield shown while resistance is below 1.
#include "engine/base/Event.h"
#include "truck/UpgradeableTruckModule.h"

#include <cstdint>

namespace game {

struct HealthChangedEventArgs {
    std::int64_t MaxHealth = 0;
    std::int64_t RemainingHealth = 0;
    // Zero is possible, for instance when healing at full health, and does not count as damage.
    std::int64_t ChangedValue = 0;  // new - old
    bool IsDamage() const { return ChangedValue < 0; }
};

class HealthController final : public UpgradeableTruckModule {
public:
    engine::Event<> HealthEnded;
    // Raised without HealthChanged, although current health is rescaled at the same time; a health
    // display needs both events.
    engine::Event<> MaxHealthChanged;
    engine::Event<HealthChangedEventArgs> HealthChanged;
    engine::Event<> ShieldEnabled;
    engine::Event<> ShieldDisabled;

    std::int64_t MaxHealth() const { return _maxHealthPoints; }
    std::int64_t CurrentHealth() const { return _currentHealthPoints; }
    bool HealthIsFully() const { return _currentHealthPoints == _maxHealthPoints; }
    float DamageResistance() const { return _damageResistance; }

    void UpdateCharacteristicsValue(TruckCharacteristicType type) override;
    void SetMaxHealthAmount(std::int64_t value);
    void SetDamageResistance(float value);
    void Append(std::int64_t amount);
    void AppendNormalized(float value);
    void ApplyDamage(std::int64_t amount);
    void ApplyNormalizedDamage(float value);
    void Kill();
    void FullyRestore();

private:
    void AppendHealth(std::int64_t amount);

    // Multiplier on incoming damage: 1 takes it in full, 0.5 takes half, and 0 takes none.
    float _damageResistance = 1;
    std::int64_t _currentHealthPoints = 10;
    // Must stay above zero because rescaling divides by it; SetMaxHealthAmount rejects anything
    // lower.
    std::int64_t _maxHealthPoints = 10;
};

}  // namespace game
