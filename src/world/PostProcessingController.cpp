/*
 * Turns damage to the player's truck into a short flash of the screen vignette. Initialize
 * connects to the health event, damage restarts the flash through Flash, and Update advances it
 * frame by frame, writing the intensity to the render scene's screen effects until the fall is
 * over. The base vignette is copied there once in Awake, so SetBaseVignette has to be called
 * before that.
 */
#include "world/PostProcessingController.h"

#include "engine/base/Log.h"
#include "engine/render/DisplayOptions.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/Container.h"
#include "engine/scene/World.h"
#include "truck/HealthController.h"
#include "truck/PlayerInstanceController.h"

#include <algorithm>

namespace game {

void PostProcessingController::Awake() {
    engine::RenderScene::Of(GetWorld()).GetScreenEffects().baseVignette = std::clamp(_baseVignette, 0.0f, 1.0f);
}

void PostProcessingController::Initialize(PlayerInstanceController& player) {
    _initialized = true;
    _healthChanged =
        player.GetHealthController().HealthChanged.Connect([this](const HealthChangedEventArgs& args) { OnHealthChanged(args); });
}

void PostProcessingController::OnHealthChanged(const HealthChangedEventArgs& args) {
    if (args.IsDamage()) Flash();
}

float PostProcessingController::Intensity() const {
    return engine::RenderScene::Of(GetWorld()).GetScreenEffects().vignetteIntensity;
}

void PostProcessingController::Flash() {
    auto& fx = engine::RenderScene::Of(GetWorld()).GetScreenEffects();
    fx.vignetteColor = FlashColor;
    // A hit during a flash rises again from where the last one is now.
    _from = fx.vignetteIntensity;
    _elapsed = 0.0f;
    _running = true;
}

void PostProcessingController::Update() {
    if (!_running) return;
    _elapsed += GetWorld().GetTime().unscaledDeltaTime;
    float v;
    if (_elapsed < RiseSeconds) {
        // Starting from 0.4, halfway through the rise (0.05 s) this gives 0.4 + 0.6 * 0.5 = 0.7.
        v = _from + (1.0f - _from) * (_elapsed / RiseSeconds);
    } else {
        // The cap makes a late frame end at exactly 0, which is still written below in the frame
        // that clears _running.
        v = 1.0f - std::min((_elapsed - RiseSeconds) / FallSeconds, 1.0f);
        if (_elapsed >= RiseSeconds + FallSeconds) _running = false;
    }
    // Reduced motion: a soft tint instead of a full flash.
    const float peak = engine::ReducedMotion(GetWorld()) ? 0.35f : 1.0f;
    engine::RenderScene::Of(GetWorld()).GetScreenEffects().vignetteIntensity = std::clamp(v, 0.0f, 1.0f) * peak;
}

void PostProcessingController::OnDestroy() {
    _healthChanged.Disconnect();
    // The intensity lives in the scene, so a flash cut short would otherwise leave its tint
    // behind.
    if (auto* scene = GetWorld().GetSystem<engine::RenderScene>()) scene->GetScreenEffects().vignetteIntensity = 0.0f;
}

}  // namespace game
