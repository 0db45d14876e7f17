#pragma once
// VolcanoEruptionController: every 20 s the volcano's ground glows red for a while: calm 10 s,
// then the glow rises over 5 s and at once fades again over 5 s.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/tweens/TweenHandle.h"

#include <vector>

namespace engine {
class MeshRenderer;
}

namespace game {

class VolcanoEruptionController final : public engine::Component {
public:
    static constexpr float CalmSeconds = 10, RiseSeconds = 5, FadeSeconds = 5;
    static constexpr engine::Color EruptionColor{0.8207547f, 0.1819598f, 0.1819598f, 1.0f};

    // The ground's renderers keep their own colours; the glow is mixed over them.
    void AddGroundRenderer(engine::MeshRenderer& renderer);
    // Share of the eruption colour in the ground at full glow (0..1) and the light it gives off.
    void SetGlow(float colorShare, float emission) {
        _colorShare = colorShare;
        _emission = emission;
    }
    // 0 calm .. 1 full glow.
    float GlowFactor() const { return _factor; }

    void Start() override;
    void OnDestroy() override;

private:
    struct Ground {
        engine::MeshRenderer* renderer;
        engine::Color color, emission;
    };
    engine::Routine Cycle();
    void TweenTo(float factor, float seconds);
    void Apply();

    std::vector<Ground> _ground;
    float _colorShare = 0.55f;
    float _emission = 0.35f;
    float _factor = 0;
    engine::TweenHandle _tween;
};

}  // namespace game
