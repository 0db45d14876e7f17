/*
 * Drives a particle effect from the three collecting events of the Trash on the same object. AddTo
 * builds a looping swirl with a burst beneath it as a sub-emitter, then adds the component with a
 * pointer to the swirl. While enabled, the component restarts the swirl when collecting starts,
 * lets it fade near the end, and clears it on any stop. The burst follows only if the collection
 * was completed.
 */
#include "trash/TrashCollectingEffect.h"

#include "engine/scene/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"
#include "trash/ITrashCollector.h"
#include "trash/Trash.h"

namespace game {

void TrashCollectingEffect::Awake() {
    _trash = gameObject().GetComponent<Trash>();
    if (!_effect) _effect = gameObject().GetComponentInChildren<engine::ParticleSystem>(true);
}

void TrashCollectingEffect::OnEnable() {
    // A second lookup covers an Awake that ran before the object had its Trash;
    // TrashObjectPool::Build, for one, adds this component ahead of Trash. With no Trash there is
    // nothing to listen to.
    if (!_trash) _trash = gameObject().GetComponent<Trash>();
    if (!_trash) return;
    _started = _trash->CollectingStarted.Connect([this](const TrashCollectingStartedEventArgs&) { OnCollectingStarted(); });
    _inProcess = _trash->CollectingInProcess.Connect([this](const TrashCollectingEventArgs& e) { OnCollectingInProcess(e); });
    _stopped = _trash->CollectingStopped.Connect([this](const TrashCollectingStoppedEventArgs& e) { OnCollectingStopped(e); });
}

void TrashCollectingEffect::OnDisable() {
    _started.Disconnect();
    _inProcess.Disconnect();
    _stopped.Disconnect();
}

void TrashCollectingEffect::OnCollectingStarted() {
    if (!_effect) return;
    _effect->Restart();
}

void TrashCollectingEffect::OnCollectingInProcess(const TrashCollectingEventArgs& args) {
    if (!_effect || !args.Collector) return;
    // True once the collector can finish within a second: at 5 points per second, 6 remaining
    // keeps the swirl going and 4 stops it. IsPlaying keeps later progress events from stopping it
    // again.
    if (args.Collector->CollectingPerSecond() >= args.RemainingTrashResistance && _effect->IsPlaying()) _effect->Stop();
}

void TrashCollectingEffect::OnCollectingStopped(const TrashCollectingStoppedEventArgs& args) {
    if (!_effect) return;
    // Cleared, so the burst fires once at the piece rather than at every swirl particle left.
    _effect->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
    if (args.Reason == ReasonStoppingCollecting::COLLECTING_COMPLETED && _effect->SubEmitterCount() > 0)
        _effect->TriggerSubEmitter(_effect->SubEmitterCount() - 1);
}

TrashCollectingEffect& TrashCollectingEffect::AddTo(engine::GameObject& trashRoot) {
    engine::World& world = trashRoot.GetWorld();
    engine::GameObject& fx = world.CreateObject("CollectingEffect", &trashRoot.transform());
    fx.transform().SetLocalPosition({0, 0.2f, 0});
    engine::ParticleSettings swirl;
    swirl.playOnAwake = false;
    swirl.looping = true;
    swirl.rateOverTime = 30;
    swirl.shape = engine::ParticleShape::Sphere;
    swirl.shapeRadius = 0.8f;
    swirl.startLifetime = {0.4f, 0.7f};
    swirl.startSpeed = {0.8f, 1.8f};
    swirl.startSize = {0.12f, 0.25f};
    swirl.endSizeFactor = 0.3f;
    swirl.startColor = engine::Color(0.75f, 1.0f, 0.55f, 0.9f);
    swirl.endColor = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    swirl.gravity = {0, 2.5f, 0};
    swirl.blend = engine::BlendMode::Additive;
    auto& effect = fx.AddComponent<engine::ParticleSystem>(swirl);

    engine::GameObject& pop = world.CreateObject("CollectedBurst", &fx.transform());
    engine::ParticleSettings burst;
    burst.playOnAwake = false;
    burst.looping = false;
    burst.rateOverTime = 0;
    burst.shape = engine::ParticleShape::Sphere;
    burst.shapeRadius = 0.3f;
    burst.startLifetime = {0.3f, 0.6f};
    burst.startSpeed = {3.0f, 6.0f};
    burst.startSize = {0.15f, 0.3f};
    burst.startColor = engine::Color(1.0f, 0.95f, 0.5f, 1.0f);
    burst.endColor = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    burst.gravity = {0, -4.0f, 0};
    burst.blend = engine::BlendMode::Additive;
    auto& burstFx = pop.AddComponent<engine::ParticleSystem>(burst);
    // With a rate of zero the burst emits nothing by itself and waits for the manual trigger. It
    // is the only sub-emitter here, so count minus one gives index 0; one added after it would be
    // triggered in its place.
    effect.AddSubEmitter(burstFx, engine::SubEmitterType::Manual, 18);
    return trashRoot.AddComponent<TrashCollectingEffect>(&effect);
}

}  // namespace game
