/*
 * Shows smoke and tyre tracks while a movement core reports a drift. Wheels, template and tracks
 * are set first; Initialize then builds the effects, resets them and connects to the agent's core.
 * OnDisable cuts those connections, so the effect stays quiet until Initialize is called again.
 */
#include "truck/DriftEffect.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "truck/IMovementCore.h"
#include "truck/MovementCoreAgent.h"

#include <algorithm>

namespace game {

void DriftEffect::AddSmokingWheel(engine::Transform& wheel) {
    if (std::find(_wheels.begin(), _wheels.end(), &wheel) == _wheels.end()) _wheels.push_back(&wheel);
}

void DriftEffect::Initialize(MovementCoreAgent& agent) {
    _started.Disconnect();
    _ended.Disconnect();
    // Effects are gathered on the first call only: wheels, template or tracks set later have no
    // effect, and a repeat call for another truck reuses what exists.
    if (!_created) {
        _created = true;
        if (_smokeTemplate)
            for (engine::Transform* wheel : _wheels) {
                engine::GameObject& smoke = GetWorld().Instantiate("DriftSmoke", _smokeTemplate, wheel);
                smoke.transform().SetLocalPosition({0, 0, 0});
                if (auto* ps = smoke.GetComponentInChildren<engine::ParticleSystem>(true)) {
                    ps->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
                    _smokes.push_back(ps);
                }
            }
        if (_tracks) _trails = _tracks->GetComponentsInChildren<engine::TrailRenderer>(true);
    }
    // A model reused on a new truck starts clean: no smoke, no track left from the last drive.
    OnDriftEnded();
    // Emission is already off here, so cleared trails stay empty until the next DriftStarted.
    for (auto* t : _trails) t->Clear();
    if (IMovementCore* core = agent.Core()) {
        _started = core->DriftStarted.Connect([this] { OnDriftStarted(); });
        _ended = core->DriftEnded.Connect([this] { OnDriftEnded(); });
    }
}

void DriftEffect::OnDisable() {
    _started.Disconnect();
    _ended.Disconnect();
    OnDriftEnded();
}

void DriftEffect::OnDriftStarted() {
    _drifting = true;
    for (auto* s : _smokes) s->Play();
    for (auto* t : _trails) t->SetEmitting(true);
}

void DriftEffect::OnDriftEnded() {
    _drifting = false;
    for (auto* s : _smokes) s->Stop();
    for (auto* t : _trails) t->SetEmitting(false);
}

}  // namespace game
