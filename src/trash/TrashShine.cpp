/*
 * Pulses the emission of the registered parts and runs an optional sparkle while the piece is seen
 * and at full size. Visibility callbacks set the flag that Update checks first, so an unseen piece
 * does almost no work.
 */
#include "trash/TrashShine.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <cmath>

namespace game {

void TrashShine::AddPart(engine::MeshRenderer& renderer, engine::Color glow) { _parts.push_back({&renderer, glow}); }

float TrashShine::Pulse(float seconds) {
    // A raised cosine: 0 at 0 s, 1 at 0.65 s and 0 again at 1.3 s, so cycles join without a jump.
    float phase = std::fmod(seconds, PulsePeriod) / PulsePeriod;
    return 0.5f - 0.5f * std::cos(phase * 2.0f * engine::kPi);
}

void TrashShine::Start() {
    // Neighbouring pieces glint out of step.
    engine::Vec3 p = transform().Position();
    // At x = 2, z = 1 the sum is 1.35, which wraps to a start time of 0.05 s.
    _time = std::fmod(std::abs(p.x * 0.37f + p.z * 0.61f), PulsePeriod);
}

void TrashShine::OnBecameInvisible() {
    _seen = false;
    // Stopped here because Update returns early once the piece is unseen.
    if (_sparkle && _sparkle->IsPlaying()) _sparkle->Stop();
}

void TrashShine::Update() {
    if (!_seen) return;
    // A collected piece waits shrunk to nothing for its next setup: no sparkles from the empty spot.
    bool lying = transform().LocalScale().y > 0.5f;
    if (_sparkle) {
        if (lying && !_sparkle->IsPlaying())
            _sparkle->Play();
        else if (!lying && _sparkle->IsPlaying())
            _sparkle->Stop();
    }
    if (!lying) return;
    _time += GetWorld().GetTime().deltaTime;
    // Keeps the glow between 30% and 100% of the part's colour, so it never goes dark.
    float k = 0.3f + 0.7f * Pulse(_time);
    for (Part& part : _parts)
        part.renderer->GetMaterial().SetEmission(engine::Color(part.glow.r * k, part.glow.g * k, part.glow.b * k, 1.0f));
}

}  // namespace game
