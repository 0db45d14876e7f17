/*
 * Turns an arrow toward a target point and labels it with the rounded distance. Start and each
 * Moving event pass the truck's position to UpdatePointer, which hides the pointer or refreshes
 * its angle and text.
 */
#include "truck/HomePointer.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "truck/IMovementCore.h"
#include "truck/TruckTuning.h"

#include <fmt/format.h>
#include <cmath>

namespace game {

void HomePointer::SetDefaultTarget(const engine::Transform* target) {
    _defaultTarget = target;
    // Copies the position as it is now; a null target leaves the current one unchanged.
    if (target) _currentTarget = target->Position();
}

void HomePointer::Initialize(IMovementCore& movementCore, const engine::Transform& truck) {
    _truck = &truck;
    _moving = movementCore.Moving.Connect([this](const MovingEventArgs&) {
        if (_truck) UpdatePointer(_truck->Position());
    });
}

void HomePointer::Start() {
    if (_truck) UpdatePointer(_truck->Position());
}

void HomePointer::UpdatePointer(engine::Vec3 q) {
    // Height is left out of both the distance and the angle.
    engine::Vec2 toTarget(_currentTarget.x - q.x, _currentTarget.z - q.z);
    // Whole metres, ties to even: 29.6 shows as 30, 30.5 as 30 too.
    float r = std::nearbyint(glm::length(toTarget));
    engine::GameObject& view = _view ? *_view : gameObject();
    // Compared after rounding: with a hide distance of 30, 29.6 becomes 30 and shows, while 29.4
    // becomes 29 and hides.
    if (r < TruckTuning::Of(GetWorld()).Pointers.HomeHideDistance) {
        _shown = false;
        if (_view) _view->SetActive(false);
        // Arriving ends a custom target, so the next update aims at the default again.
        if (_defaultTarget) _currentTarget = _defaultTarget->Position();
        return;
    }
    _shown = true;
    if (_view) view.SetActive(true);
    float yaw = engine::SignedAngle(toTarget, engine::Vec2(0, 1));
    transform().SetEulerAngles({0, yaw, 0});
    _label = fmt::format("{0}M", static_cast<long long>(r));
    if (_distanceText) _distanceText->SetText(_label);
}

void HomePointer::OnDestroy() { _moving = {}; }

}  // namespace game
