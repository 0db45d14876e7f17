#pragma once
// BotHealthBar: the bar over a bot: pops up when the bot is hit, slides to the health left, turns
// red below half and hides again after two seconds.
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
    static constexpr float ShowDuration = 0.2f;
    static constexpr float SlideDuration = 0.5f;
    static constexpr float HoldDuration = 2.0f;

    // ---- authored (by the bot builder) ----
    void SetParts(engine::Transform& barTransform, engine::Transform& fillTransform, engine::MeshRenderer& filling,
                  engine::Color redFilling);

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
    engine::Color _redFilling{0.9f, 0.15f, 0.1f, 1};
    float _slider = 1;
    bool _isRed = false;
    BotHealth* _health = nullptr;
    engine::ScopedConnection _changed;
    engine::TweenHandle _sequence;
};

}  // namespace game
