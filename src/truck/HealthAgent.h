#pragma once
// HealthAgent: the truck object's end of the health controller, through which zones and enemies
// damage or heal it. Once the truck's health has ended the agent reports it once and then goes
// quiet: a wreck is neither damaged nor healed again.
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "truck/HealthController.h"

namespace engine {
class Material;
}

namespace game {

class HealthAgent final : public engine::Component {
public:
    static constexpr float ShieldFullValue = 0.01f;
    static constexpr float ShieldEmptyValue = -1.0f;
    static constexpr const char* ShieldProperty = "Vector1_AE9DFBD";

    engine::Event<> HealthEnded;
    engine::Event<HealthChangedEventArgs> HealthChanged;

    void Initialize(HealthController& controller);
    void SetShieldMaterial(engine::Material* material) { _shieldMaterial = material; }
    void OnDestroy() override;

    // False once the truck's health ended (or the agent is going away): nothing should target it.
    bool IsAlive() const { return _controller && !_ended && !IsDestroyed(); }
    bool HealthIsFully() const { return _controller && _controller->HealthIsFully(); }
    std::int64_t CurrentHealth() const { return _controller ? _controller->CurrentHealth() : 0; }
    std::int64_t MaxHealth() const { return _controller ? _controller->MaxHealth() : 0; }
    void Append(std::int64_t amount);
    void AppendNormalized(float value);
    void ApplyDamage(std::int64_t amount);
    void ApplyNormalizedDamage(float value);
    void FullyRestore();
    void Kill();

private:
    void TweenShield(float to);
    HealthController* _controller = nullptr;
    engine::Material* _shieldMaterial = nullptr;
    engine::ScopedConnection _ended_, _changed, _shieldOn, _shieldOff;
    bool _ended = false;
};

}  // namespace game
