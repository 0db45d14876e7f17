#pragma once
// HealthOperator: a zone that repairs (or damages) every truck inside it at a fixed interval.
#include "world/InteractiveObject.h"

#include "engine/render/ParticleSystem.h"

#include <functional>
#include <map>
#include <optional>

namespace game {

class HealthAgent;

enum class HealthOperatorType : int { NONE = 0, DAMAGING = 1, HEALER = 2 };

class HealthOperator final : public InteractiveObject {
public:
    HealthOperator(HealthOperatorType type = HealthOperatorType::HEALER, float interval = 1, float amount = 0.25f,
                   bool normalized = true)
        : _operatorType(type), _interactionInterval(interval), _healthAmount(amount), _healthAmountIsNormalized(normalized) {}

    void Start() override;
    float HealthAmount() const { return _healthAmount; }
    void SetHealthAmount(float value);
    void SetOperatorActive(bool active) { _active = active; }
    void TryStart();
    int Applications() const { return _applications; }
    // Shown where the truck stands at each application (by default the authored "HealBurst").
    void SetInteractionEffect(const engine::ParticleSettings& settings) { _effect = settings; }
    static constexpr const char* DefaultEffectPreset = "HealBurst";
    // Played at each application (the composition root wires the sound player).
    void SetApplySound(std::function<void()> sound) { _applySound = std::move(sound); }

protected:
    void OnTruckEnter(Zorbel& truck) override;
    void OnTruckExit(Zorbel& truck) override;

private:
    engine::Routine Interaction(HealthAgent* agent);
    bool CanServe() const { return _active && IsActiveAndEnabled(); }

    HealthOperatorType _operatorType;
    float _interactionInterval;
    float _healthAmount;
    bool _healthAmountIsNormalized;
    bool _active = true;
    std::map<const HealthAgent*, HealthAgent*> _healthComponentsInside;
    int _applications = 0;
    std::optional<engine::ParticleSettings> _effect;
    std::function<void()> _applySound;
};

}  // namespace game
