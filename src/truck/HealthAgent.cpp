/*
 * Links a truck object to a HealthController: the controller's events are passed on to the agent's
 * listeners or fade the shield material, while damage and healing go the other way through an
 * IsAlive check. Calling Initialize again resets the ended state and replaces the four
 * connections.
 */
#include "truck/HealthAgent.h"

#include "engine/render/Material.h"
#include "engine/scene/World.h"
#include "engine/tweens/TweenManager.h"
#include "truck/TruckTuning.h"

namespace game {

void HealthAgent::Initialize(HealthController& controller) {
    _controller = &controller;
    _ended = false;
    _ended_ = controller.HealthEnded.Connect([this] {
        if (_ended) return;  // a wreck ends once
        // Set before the event goes out, so a listener that calls Kill or ApplyDamage finds
        // IsAlive false.
        _ended = true;
        HealthEnded.Invoke();
    });
    _changed = controller.HealthChanged.Connect([this](const HealthChangedEventArgs& e) { HealthChanged.Invoke(e); });
    _shieldOn = controller.ShieldEnabled.Connect([this] { TweenShield(ShieldFullValue); });
    _shieldOff = controller.ShieldDisabled.Connect([this] { TweenShield(ShieldEmptyValue); });
}

void HealthAgent::OnDestroy() {
    _ended_.Disconnect();
    _changed.Disconnect();
    _shieldOn.Disconnect();
    _shieldOff.Disconnect();
    // The tween's callbacks hold the bare material pointer, so the tween is ended along with the
    // agent, found by the key TweenShield passed last.
    if (_shieldMaterial) engine::TweenManager::Of(GetWorld()).Kill(_shieldMaterial);
}

void HealthAgent::TweenShield(float to) {
    if (!_shieldMaterial) return;
    engine::Material* m = _shieldMaterial;
    engine::TweenManager::Of(GetWorld())
        .To([m] { return m->GetFloat(ShieldProperty, ShieldEmptyValue); }, [m](float v) { m->SetFloat(ShieldProperty, v); }, to,
            TruckTuning::Of(GetWorld()).Effects.ShieldFade, m);
}

// A wreck takes neither damage nor healing: the controller's health belongs to the next truck.
void HealthAgent::Append(std::int64_t amount) {
    // IsAlive also tests the controller pointer, so a call before Initialize does nothing.
    if (IsAlive()) _controller->Append(amount);
}
void HealthAgent::AppendNormalized(float value) {
    if (IsAlive()) _controller->AppendNormalized(value);
}
void HealthAgent::ApplyDamage(std::int64_t amount) {
    if (IsAlive()) _controller->ApplyDamage(amount);
}
void HealthAgent::ApplyNormalizedDamage(float value) {
    if (IsAlive()) _controller->ApplyNormalizedDamage(value);
}
void HealthAgent::FullyRestore() {
    if (IsAlive()) _controller->FullyRestore();
}
void HealthAgent::Kill() {
    if (IsAlive()) _controller->Kill();
}

}  // namespace game
