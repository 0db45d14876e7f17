#pragma once
// TrashShine: makes a golden piece catch the eye: the glow of its gold parts pulses and sparkles
// rise from it while it lies in view. Added by the gold model only where the world is seen.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

namespace game {

class TrashShine final : public engine::Component {
public:
    static constexpr float PulsePeriod = 1.3f;  // seconds of one glow cycle

    // A gold part whose emission pulses around `glow` (its brightest emission).
    void AddPart(engine::MeshRenderer& renderer, engine::Color glow);
    void SetSparkle(engine::ParticleSystem* sparkle) { _sparkle = sparkle; }

    // 0 (dimmest) .. 1 (brightest) at `seconds` into the pulse.
    static float Pulse(float seconds);

    void Start() override;
    void Update() override;
    void OnBecameVisible() override { _seen = true; }
    void OnBecameInvisible() override;
    bool ReceivesVisibility() const override { return true; }

private:
    struct Part {
        engine::MeshRenderer* renderer;
        engine::Color glow;
    };
    std::vector<Part> _parts;
    engine::ParticleSystem* _sparkle = nullptr;
    float _time = 0.0f;
    bool _seen = false;
};

}  // namespace game
