/*
 * Drives one glow factor between 0 and 1 and mixes the eruption colour into the ground by it.
 * Cycle keeps the time and starts a tween for each rise and fade; the tween writes the factor, and
 * Apply repaints the ground from the remembered colours. Renderers have to be added while they
 * still show their resting look.
 */
#include "world/VolcanoEruptionController.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tweens/TweenManager.h"

namespace game {

void VolcanoEruptionController::AddGroundRenderer(engine::MeshRenderer& renderer) {
    engine::Material& m = renderer.GetMaterial();
    _ground.push_back({&renderer, m.GetColor(), m.Emission()});
}

void VolcanoEruptionController::Start() { StartRoutine(Cycle()); }

void VolcanoEruptionController::OnDestroy() { _tween.Kill(); }

engine::Routine VolcanoEruptionController::Cycle() {
    for (;;) {
        co_await engine::WaitForSeconds(CalmSeconds);
        TweenTo(1, RiseSeconds);
        // The tween runs on its own, so the loop waits out the same time before starting the fade.
        co_await engine::WaitForSeconds(RiseSeconds);
        TweenTo(0, FadeSeconds);
        co_await engine::WaitForSeconds(FadeSeconds);
    }
}

void VolcanoEruptionController::TweenTo(float factor, float seconds) {
    // Two tweens must not write the factor at once. The new one starts from the current factor, so
    // the glow does not jump.
    _tween.Kill();
    _tween = engine::TweenManager::Of(GetWorld())
                 .To([this] { return _factor; },
                     [this](float v) {
                         _factor = v;
                         Apply();
                     },
                     factor, seconds, this, &gameObject());
}

void VolcanoEruptionController::Apply() {
    engine::Color glow = EruptionColor;
    for (const Ground& g : _ground) {
        engine::Material& m = g.renderer->GetMaterial();
        // Colour moves only part of the way, emission all of it: at factor 0.5 and a share of 0.55
        // the colour moves 0.275 and the emission 0.5. Mixing from the stored values keeps
        // repeated calls from adding up.
        float share = _colorShare * _factor;
        m.SetColor(engine::LerpColor(g.color, glow.WithAlpha(g.color.a), share));
        engine::Color lit(glow.r * _emission, glow.g * _emission, glow.b * _emission, 1);
        m.SetEmission(engine::LerpColor(g.emission, lit, _factor));
    }
}

}  // namespace game
