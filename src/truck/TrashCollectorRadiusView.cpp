/*
 * Fades and scales the disc together with two tweens. Every change goes through SetVisibility,
 * which first stops the running pair, so a new request continues from what the disc shows at that
 * moment. The fade is registered under this component and the scaling under its transform, so Kill
 * has to stop both.
 */
#include "truck/TrashCollectorRadiusView.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tweens/TweenManager.h"
#include "truck/TruckTuning.h"

namespace game {

void TrashCollectorRadiusView::Awake() {
    _renderer = gameObject().GetComponent<engine::MeshRenderer>();
    // Hides the disc without animation, but after a one second delay; a Show within that second
    // cancels it.
    SetVisibility(0, false, 0, 1);
}

void TrashCollectorRadiusView::OnDestroy() { Kill(); }

void TrashCollectorRadiusView::Kill() {
    auto& tweens = engine::TweenManager::Of(GetWorld());
    tweens.Kill(this);
    tweens.Kill(&transform());
}

void TrashCollectorRadiusView::SetVisibility(float multiplier, bool isVisible, float animateSeconds, float delaySeconds) {
    Kill();
    _shown = isVisible;
    auto& tweens = engine::TweenManager::Of(GetWorld());
    const engine::GameObject* owner = &gameObject();
    if (_renderer) {
        engine::Material* m = &_renderer->GetMaterial();
        tweens
            .To([m] { return m->Alpha(); }, [m](float a) { m->SetAlpha(a); },
                isVisible ? TruckTuning::Of(GetWorld()).Collector.RadiusViewAlpha : 0.0f, animateSeconds, this, owner)
            .SetDelay(delaySeconds);
    }
    engine::Transform* t = &transform();
    // Showing with multiplier 3 gives a scale of 6; hiding ignores the multiplier.
    float scale = isVisible ? 2 * multiplier : 0;
    tweens
        .To([t] { return engine::Vec2(t->LocalScale().x, t->LocalScale().z); },
            [t](const engine::Vec2& v) {
                // Only x and z are animated. The current y is written back, so the disc keeps its
                // thickness.
                t->SetLocalScale({v.x, t->LocalScale().y, v.y});
            },
            engine::Vec2(scale, scale), animateSeconds, t, owner)
        .SetDelay(delaySeconds);
}

}  // namespace game
