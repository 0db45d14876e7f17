/*
 * Switches a particle effect on and off as the movement core reports its speed. Awake gathers the
 * agent, the effect and the truck; Initialize then ties OnMoving to the core's Moving event, and
 * Start does so itself if that has not happened yet. OnMoving compares the normalized speed with a
 * tuned threshold until the truck is wrecked or the component is destroyed, when the connection is
 * cut.
 */
#include "truck/TruckFastEffectController.h"

#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "truck/IMovementCore.h"
#include "truck/MovementCoreAgent.h"
#include "truck/MovingEventArgs.h"
#include "truck/TruckTuning.h"
#include "truck/Zorbel.h"

namespace game {

void TruckFastEffectController::Awake() {
    _agent = gameObject().GetComponentInParent<MovementCoreAgent>();
    if (!_agent) _agent = gameObject().GetComponentInChildren<MovementCoreAgent>(true);
    if (!_effect) _effect = gameObject().GetComponentInChildren<engine::ParticleSystem>(true);
    _truck = gameObject().GetComponentInParent<Zorbel>();
}

void TruckFastEffectController::Start() {
    if (!IsInitialized() && _agent && _agent->Core()) Initialize();
}

void TruckFastEffectController::Initialize() {
    _moving.Disconnect();
    if (!_agent || !_agent->Core()) {
        engine::Log::Warning("[TruckFastEffectController] No movement core to follow");
        return;
    }
    _moving = _agent->Core()->Moving.Connect([this](const MovingEventArgs& e) { OnMoving(e); });
}

void TruckFastEffectController::OnDestroy() {
    _moving.Disconnect();
    // The effect can sit on another object, which may be gone before this component is.
    if (_effect && GetWorld().IsAlive(&_effect->gameObject())) _effect->Stop();
}

void TruckFastEffectController::OnMoving(const MovingEventArgs& args) {
    if (!_effect) return;
    // The core moves on with the next truck: the wreck's lines stay off.
    if (_truck && _truck->IsWrecked()) {
        _moving.Disconnect();
        _effect->Stop();
        return;
    }
    const float from = TruckTuning::Of(GetWorld()).Effects.SpeedLinesFrom;  // exactly there changes nothing
    // IsPlaying is asked first so that a run of Moving events on one side of the threshold does
    // not restart or stop the effect again.
    if (args.NormalizedSpeed < from && _effect->IsPlaying())
        _effect->Stop();
    else if (args.NormalizedSpeed > from && !_effect->IsPlaying())
        _effect->Play();
}

}  // namespace game
