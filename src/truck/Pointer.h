#pragma once
// Pointer: the navigation arrow: floats between the truck and a requested target and hovers over
// the target once the truck is close, for as long as the request asks.
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

#include <functional>
#include <memory>

namespace game {

class PlayerInstanceController;

// What a caller asks the navigation arrow to show; the caller keeps it to hide it early.
struct NavigationRequest {
    engine::Transform* TargetTransform = nullptr;
    std::function<bool()> IndicateWhile;  // shows while true; absent: shows until hidden
    float DistanceForUpliftPointer = 5.0f;
    float MaxUpliftValue = 3.0f;
    bool HideWhenCloseToTarget = false;
    // Filled in by the navigation.
    PlayerInstanceController* InstanceController = nullptr;
    bool Hidden = false;
    std::function<void()> HideAction;

    // Stops the pointer showing it at once (or skips it when its turn comes).
    void ForceHide();
};

class Pointer final : public engine::Component {
public:
    void SetDistanceFromTruck(float d) { _distanceFromTruck = d; }
    float DistanceFromTruck() const { return _distanceFromTruck; }

    // Shared: the caller keeps its request to force-hide it, the pointer holds it while showing.
    void Setup(std::shared_ptr<NavigationRequest> request);
    void ForceStop();

    bool IsActive() const { return _isActive; }
    // The "IsAnimating" parameter of the arrow's animation as last set.
    bool IsAnimating() const { return _isAnimating; }
    const NavigationRequest* Current() const { return _request.get(); }

    engine::Event<Pointer&> NavigationCompleted;

private:
    engine::Routine Navigate();
    void Place(NavigationRequest& request);

    float _distanceFromTruck = 6.0f;
    bool _isActive = false;
    bool _isAnimating = false;
    std::shared_ptr<NavigationRequest> _request;
    engine::RoutineHandle _routine;
};

}  // namespace game
