#pragma once
// BotHealthBar: the bar over a bot: pops up when the bot is hit, slides to the health left, turns
// red below a share of it and hides again after a while (all as the world's BotsTuning says).
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/tweens/TweenHandle.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class BotHealth;

class BotHealthBar final : public engine::Component {
public:
    // ---- authored (by the bot builder) ----
    // The fill turns to the tuning's Low colour below half health.
    void SetParts(engine::Transform& barTransform, engine::Transform& fillTransform, engine::MeshRenderer& filling);

    void Awake() override;
    void OnDestroy() override;

    void Setup(BotHealth& health);
    float SliderValue() const { return _slider; }
    bool IsRed() const { return _isRed; }

private:
    void HealthOnHealthChanged();
    void SetSlider(float value);

    engine::Transform* _barTransform = nullptr;
    engine::Transform* _fillTransform = nullptr;
    engine::MeshRenderer* _fillingImage = nullptr;
    float _slider = 1;
    bool _isRed = false;
    BotHealth* _health = nullptr;
    engine::ScopedConnection _changed;
    engine::TweenHandle _sequence;
};

}  // namespace game
