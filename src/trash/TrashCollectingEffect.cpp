/*
 * Drives a trash piece's particle effect from the events of the Trash component on the same
 * object. The swirl restarts when collecting starts, stops emitting when the collector is about to
 * finish, and is cleared when collecting stops, with a burst if the piece was completed.
 * Connections last from OnEnable to OnDisable, so a disabled piece does not react.
 */
#include "trash/TrashCollectingEffect.h"

#include "engine/assets/ParticlePresets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "trash/ITrashCollector.h"
#include "trash/Trash.h"

namespace game {

void TrashCollectingEffect::Awake() {
    _trash = gameObject().GetComponent<Trash>();
    // An effect passed to the constructor is kept; the child search is only a fallback.
    if (!_effect) _effect = gameObject().GetComponentInChildren<engine::ParticleSystem>(true);
}

void TrashCollectingEffect::OnEnable() {
    // Looked up again in case Awake found no Trash. Without one nothing is connected.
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
    // True once the remaining resistance is at most one second of work: at 10 points per second,
    // the swirl stops when 10 or fewer remain. IsPlaying keeps later progress events from stopping
    // it again.
    if (args.Collector->CollectingPerSecond() >= args.RemainingTrashResistance && _effect->IsPlaying()) _effect->Stop();
}

void TrashCollectingEffect::OnCollectingStopped(const TrashCollectingStoppedEventArgs& args) {
    if (!_effect) return;
    // Cleared, so the burst fires once at the piece rather than at every swirl particle left.
    _effect->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
    // The burst is the last sub-emitter, so one added after it would be triggered instead. The
    // count check keeps the index from going below zero.
    if (args.Reason == ReasonStoppingCollecting::COLLECTING_COMPLETED && _effect->SubEmitterCount() > 0)
        _effect->TriggerSubEmitter(_effect->SubEmitterCount() - 1);
}

TrashCollectingEffect& TrashCollectingEffect::AddTo(engine::GameObject& trashRoot) {
    engine::World& world = trashRoot.GetWorld();
    engine::GameObject& fx = world.CreateObject("CollectingEffect", &trashRoot.transform());
    fx.transform().SetLocalPosition({0, 0.2f, 0});
    engine::ParticlePresets& presets = engine::ParticlePresets::Of(world);
    auto& effect = fx.AddComponent<engine::ParticleSystem>(presets.Get("TrashCollectingSwirl"));

    engine::GameObject& pop = world.CreateObject("CollectedBurst", &fx.transform());
    auto& burstFx = pop.AddComponent<engine::ParticleSystem>(presets.Get("TrashCollectedBurst"));
    // Registered as Manual because OnCollectingStopped triggers it.
    effect.AddSubEmitter(burstFx, engine::SubEmitterType::Manual, 18);
    return trashRoot.AddComponent<TrashCollectingEffect>(&effect);
}

}  // namespace game
