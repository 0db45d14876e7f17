#pragma once
// DriftEffect: the drift smoke under each rear wheel and the tyre tracks of a truck model, shown
// from the movement core's DriftStarted until its DriftEnded.
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

#include <vector>

namespace engine {
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

namespace game {

class IMovementCore;
class MovementCoreAgent;

class DriftEffect final : public engine::Component {
public:
    // ---- authored ----
    // Wheels that smoke (rear and rear turning; a wheel listed twice smokes once).
    void AddSmokingWheel(engine::Transform& wheel);
    void SetSmokeTemplate(engine::ObjectBuilder smoke) { _smokeTemplate = std::move(smoke); }
    // The object holding the track trail renderers.
    void SetWheelTracks(engine::GameObject* tracks) { _tracks = tracks; }

    // Binds to the agent's core: smoke effects are created once, trails collected.
    void Initialize(MovementCoreAgent& agent);
    void OnDisable() override;
    // Stops listening and showing (the truck under the model is a wreck).
    void Unbind() { OnDisable(); }

    bool IsDrifting() const { return _drifting; }
    const std::vector<engine::ParticleSystem*>& Smokes() const { return _smokes; }
    const std::vector<engine::TrailRenderer*>& Trails() const { return _trails; }

private:
    void OnDriftStarted();
    void OnDriftEnded();

    std::vector<engine::Transform*> _wheels;
    engine::ObjectBuilder _smokeTemplate;
    engine::GameObject* _tracks = nullptr;
    std::vector<engine::ParticleSystem*> _smokes;
    std::vector<engine::TrailRenderer*> _trails;
    engine::ScopedConnection _started, _ended;
    bool _created = false;
    bool _drifting = false;
};

}  // namespace game
