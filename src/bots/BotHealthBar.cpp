/*
 * Shows a bot's health as an animated bar: each health change kills the running animation and
 * starts one that grows the bar, slides the fill to the current share, holds, and shrinks the bar
 * again. SetParts has to supply the transforms, and Setup the health, before a change can show
 * anything. The slider value outlives each animation, so a new slide sets out from wherever the
 * last one stopped.
 */
#include "bots/BotHealthBar.h"

#include "bots/BotHealth.h"
#include "bots/BotsConfig.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/TweenManager.h"

namespace game {

void BotHealthBar::SetParts(engine::Transform& barTransform, engine::Transform& fillTransform, engine::MeshRenderer& filling) {
    _barTransform = &barTransform;
    _fillTransform = &fillTransform;
    _fillingImage = &filling;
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
    // For a fill one unit wide, 0.25 scales it to a quarter and moves its centre to -0.375, which
    // keeps the left end at -0.5.
    _fillTransform->SetLocalScale({_slider, s.y, s.z});
    _fillTransform->SetLocalPosition({(_slider - 1.0f) * 0.5f, 0, 0});
}

void BotHealthBar::HealthOnHealthChanged() {
    if (!_health || !_barTransform) return;
    float value = static_cast<float>(_health->CurrentHealth()) / static_cast<float>(_health->MaxHealth());
    const BotsTuning::HealthBarTuning& tuning = BotsTuning::Of(GetWorld()).HealthBar;
    // Nothing resets _isRed, so the colour is set once and stays.
    if (value < tuning.LowBelow && !_isRed && _fillingImage) {
        _isRed = true;
        _fillingImage->GetMaterial().SetColor(tuning.Low);
    }
    _sequence.Kill();
    auto& tweens = engine::TweenManager::Of(GetWorld());
    engine::Sequence seq = tweens.CreateSequence(this, &gameObject());
    seq.Append(engine::DOScale(*_barTransform, 1.0f, tuning.ShowDuration));
    seq.Append(tweens.To([this] { return _slider; }, [this](float v) { SetSlider(v); }, value, tuning.SlideDuration, this));
    seq.AppendInterval(tuning.HoldDuration);
    seq.Append(engine::DOScale(*_barTransform, 0.0f, tuning.ShowDuration));
    _sequence = seq;
}

void BotHealthBar::OnDestroy() {
    _changed.Disconnect();
    _sequence.Kill();
}

}  // namespace game
