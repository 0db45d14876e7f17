/*
 * Shows the bar for a moment each time the bot's health changes. Setup connects to the health, and
 * each change builds one tween sequence that scales the bar up, slides the fill, holds and scales
 * it down again. SetParts has to come before Awake for the bar to start hidden.
 */
#include "bots/BotHealthBar.h"

#include "bots/BotHealth.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/TweenManager.h"

namespace game {

void BotHealthBar::SetParts(engine::Transform& barTransform, engine::Transform& fillTransform, engine::MeshRenderer& filling,
                            engine::Color redFilling) {
    _barTransform = &barTransform;
    _fillTransform = &fillTransform;
    _fillingImage = &filling;
    _redFilling = redFilling;
}

void BotHealthBar::Awake() {
    if (_barTransform) _barTransform->SetLocalScale({0, 0, 0});
}

void BotHealthBar::Setup(BotHealth& health) {
    _health = &health;
    _changed = health.HealthChanged.Connect([this] { HealthOnHealthChanged(); });
}

void BotHealthBar::SetSlider(float value) {
    _slider = engine::Clamp01(value);
    if (!_fillTransform) return;
    // The fill grows from the bar's left end.
    engine::Vec3 s = _fillTransform->LocalScale();
    _fillTransform->SetLocalScale({_slider, s.y, s.z});
    // Scaling works about the centre, so the fill also moves left by half the lost width. At 0.5,
    // a fill one unit wide is centred at -0.25 and its left edge stays at -0.5.
    _fillTransform->SetLocalPosition({(_slider - 1.0f) * 0.5f, 0, 0});
}

void BotHealthBar::HealthOnHealthChanged() {
    if (!_health || !_barTransform) return;
    float value = static_cast<float>(_health->CurrentHealth()) / static_cast<float>(_health->MaxHealth());
    // Strictly below half: 2 of 4 points keeps the old colour. The flag limits the change to one
    // time.
    if (value < 0.5f && !_isRed && _fillingImage) {
        _isRed = true;
        _fillingImage->GetMaterial().SetColor(_redFilling);
    }
    // A hit during the show replaces the running sequence, so two never drive the same scale.
    _sequence.Kill();
    auto& tweens = engine::TweenManager::Of(GetWorld());
    engine::Sequence seq = tweens.CreateSequence(this, &gameObject());
    seq.Append(engine::DOScale(*_barTransform, 1.0f, ShowDuration));
    seq.Append(tweens.To([this] { return _slider; }, [this](float v) { SetSlider(v); }, value, SlideDuration, this));
    seq.AppendInterval(HoldDuration);
    seq.Append(engine::DOScale(*_barTransform, 0.0f, ShowDuration));
    _sequence = seq;
}

void BotHealthBar::OnDestroy() {
    _changed.Disconnect();
    // The tween callbacks capture this component, so they have to end with it.
    _sequence.Kill();
}

}  // namespace game
