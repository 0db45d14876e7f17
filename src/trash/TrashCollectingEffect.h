#pragma once
// TrashCollectingEffect: the swirl around a trash piece while it is worn down, ending in its last
// second's worth of resistance, and a burst (the effect's last sub-emitter) when it is collected.
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game {

class Trash;
struct TrashCollectingEventArgs;
struct TrashCollectingStoppedEventArgs;

class TrashCollectingEffect final : public engine::Component {
public:
    TrashCollectingEffect() = default;
    explicit TrashCollectingEffect(engine::ParticleSystem* effect) : _effect(effect) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::ParticleSystem* Effect() const { return _effect; }

    // Adds the authored effect (swirl with a final burst) and this component to a trash object.
    static TrashCollectingEffect& AddTo(engine::GameObject& trashRoot);

private:
    void OnCollectingStarted();
    void OnCollectingInProcess(const TrashCollectingEventArgs& args);
    void OnCollectingStopped(const TrashCollectingStoppedEventArgs& args);

    engine::ParticleSystem* _effect = nullptr;
    Trash* _trash = nullptr;
    engine::ScopedConnection _started, _inProcess, _stopped;
};

}  // namespace game
