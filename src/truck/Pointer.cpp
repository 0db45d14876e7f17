/*
 * Runs one navigation request at a time on the arrow. Setup stores the request and starts the
 * Navigate routine, which calls Place once a frame until IndicateWhile turns false, then shrinks
 * the arrow away. ForceStop is the short way out, also reached through the request's HideAction.
 * Both endings drop the request and raise NavigationCompleted last, so handlers find the pointer
 * inactive and without a request.
 */
#include "truck/Pointer.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/TweenManager.h"
#include "truck/MovementCoreAgent.h"
#include "truck/PlayerInstanceController.h"
#include "truck/TruckTuning.h"

#include <algorithm>

namespace game {

void NavigationRequest::ForceHide() {
    Hidden = true;
    if (HideAction) HideAction();
}

void Pointer::Setup(std::shared_ptr<NavigationRequest> request) {
    if (request->Hidden) ForceStop();
    _request = std::move(request);
    _request->HideAction = [this] { ForceStop(); };
    _isActive = true;
    transform().SetLocalScale({0, 0, 0});
    StopRoutine(_routine);
    _routine = StartRoutine(Navigate());
}

void Pointer::ForceStop() {
    StopRoutine(_routine);
    _isAnimating = false;
    _isActive = false;
    engine::TweenManager::Of(GetWorld()).Kill(&transform());
    transform().SetLocalScale({0, 0, 0});
    // The caller may keep the request for longer, so its link back to this pointer is cut here.
    if (_request) _request->HideAction = nullptr;
    _request.reset();
    NavigationCompleted.Invoke(*this);
}

void Pointer::Place(NavigationRequest& request) {
    MovementCoreAgent* agent =
        request.InstanceController ? request.InstanceController->GetMovementCore().CurrentAgent() : nullptr;
    if (!agent || !request.TargetTransform) return;
    engine::Vec3 p = agent->CurrentPosition();
    engine::Vec3 t = request.TargetTransform->Position();
    engine::Vec3 delta = t - p;
    float length = glm::length(delta);
    engine::Vec3 dir = length > 1e-6f ? delta / length : engine::Vec3(0, 0, 1);
    float d = glm::length(engine::Vec2(delta.x, delta.z));
    // Capping by the horizontal distance keeps the arrow from passing the target.
    float m = std::min(_distanceFromTruck, d);
    // Undoes a hide from an earlier frame, so the arrow returns once the truck moves away again.
    transform().SetLocalScale({1, 1, 1});
    engine::Vec3 pos = p + dir * m;
    float toTarget = glm::length(engine::Vec2(t.x - pos.x, t.z - pos.z));
    // With the default 6 and 5 on level ground, a target 20 away leaves 14 to go and the arrow
    // stays near the truck; at 10 only 4 remain, so it hovers over the target or hides.
    if (toTarget < request.DistanceForUpliftPointer || d < _distanceFromTruck) {
        if (request.HideWhenCloseToTarget)
            transform().SetLocalScale({0, 0, 0});
        else
            pos = {t.x, t.y + request.MaxUpliftValue, t.z};
    }
    pos.y = std::max(pos.y, TruckTuning::Of(GetWorld()).Pointers.ArrowMinHeight);
    transform().SetPosition(pos);
    if (glm::length(t - pos) > 1e-4f) transform().LookAt(t);
}

engine::Routine Pointer::Navigate() {
    auto& tweens = engine::TweenManager::Of(GetWorld());
    tweens.Kill(&transform());
    engine::DOScale(transform(), 1.0f, TruckTuning::Of(GetWorld()).Pointers.ArrowScaleDuration);
    _isAnimating = true;
    while (_request && (!_request->IndicateWhile || _request->IndicateWhile())) {
        Place(*_request);
        co_await engine::NextFrame{};
    }
    tweens.Kill(&transform());
    // The tween's callback writes to this local by reference, so the tween must not outlive the
    // routine; ForceStop ends both.
    bool done = false;
    engine::DOScale(transform(), 0.0f, TruckTuning::Of(GetWorld()).Pointers.ArrowScaleDuration).OnComplete([&done] {
        done = true;
    });
    co_await engine::WaitUntil([&done] { return done; });
    _isAnimating = false;
    _isActive = false;
    if (_request) _request->HideAction = nullptr;
    _request.reset();
    NavigationCompleted.Invoke(*this);
}

}  // namespace game
