#pragma once
// TruckFastEffectController: shows the speed-lines effect while the truck runs above 80 % of its
// maximum speed.
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class MovementCoreAgent;
class Zorbel;
struct MovingEventArgs;

class TruckFastEffectController final : public engine::Component {
public:
    TruckFastEffectController() = default;
    explicit TruckFastEffectController(engine::ParticleSystem* effect) : _effect(effect) {}

    void Awake() override;
    // Binds itself when the truck did not call Initialize before the first frame.
    void Start() override;
    // Listens to the truck's movement core (called by the truck once its agents are bound).
    void Initialize();
    void OnDestroy() override;

    void OnMoving(const MovingEventArgs& args);
    bool IsInitialized() const { return _moving.Connected(); }
    engine::ParticleSystem* Effect() const { return _effect; }

private:
    engine::ParticleSystem* _effect = nullptr;
    MovementCoreAgent* _agent = nullptr;
    Zorbel* _truck = nullptr;
    engine::ScopedConnection _moving;
};

}  // namespace game
