/*
 * Drives two virtual cameras through their priorities, the higher one giving the picture. Each
 * late update turns the truck's speed and heading into an eased lead and distance for the main
 * camera. An unlocked unit raises the additional camera above it for a fixed time, after any open
 * dialogs have closed. One busy flag covers both the wait and the shot, so requests made meanwhile
 * are dropped. Initialize must run first, because it supplies the movement core and the event
 * connections.
 */
#include "camera/CameraController.h"

#include "camera/OverlappingObjectsTransparencyAdjuster.h"
#include "engine/base/Log.h"
#include "engine/render/DisplayOptions.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "trash/Barrier.h"
#include "trash/CompositeSpawnerUnit.h"
#include "trash/GarbageParent.h"
#include "truck/MovementCoreAgent.h"
#include "truck/PlayerInstanceController.h"
#include "truck/Zorbel.h"
#include "uikit/IDialogController.h"
#include "world/GameLocation.h"
#include "world/LocationController.h"

#include <algorithm>
#include <cmath>

namespace game {

void CameraController::Initialize(PlayerInstanceController& playerInstanceController, LocationController* locationController,
                                  IDialogController* dialogController, OverlappingObjectsTransparencyAdjuster* adjuster) {
    _player = &playerInstanceController;
    _adjuster = adjuster;
    _movementCore = &playerInstanceController.GetMovementCore();
    _dialogController = dialogController;
    // Clearing the old connections first keeps a repeated call from showing the same unlock
    // through two handlers.
    _locationConnections.clear();
    if (locationController)
        for (GameLocation* location : locationController->Locations())
            _locationConnections.push_back(
                location->SpawnerBecameAvailable.Connect([this](GameLocation&, CompositeSpawnerUnit& unit) { ShowUnit(unit); }));
    _instanceChanged = playerInstanceController.InstanceChanged.Connect([this](Zorbel& truck) { SetWatchedObject(truck); });
    // The event reports only later changes, so a truck that is already there has to be picked up
    // by hand.
    if (Zorbel* truck = playerInstanceController.Instance()) SetWatchedObject(*truck);
    _shaker = std::make_unique<CameraShaker>(*this);
    if (_mainCamera) _mainCamera->SetPriority(DefaultMainCamPriority);
    // The additional camera rests at 99 below the main one at 100, and a shot lifts it to 101.
    if (_additionalCamera) _additionalCamera->SetPriority(DefaultMainCamPriority - 1);
}

// The argument only signals a change: the transform to follow comes from the movement core's
// current agent. Without an agent the previous target stays.
void CameraController::SetWatchedObject(Zorbel&) {
    if (!_mainCamera || !_movementCore) return;
    MovementCoreAgent* agent = _movementCore->CurrentAgent();
    if (!agent) return;
    _truck = &agent->Transform();
    _truckObject = &agent->gameObject();
    // Taken once, while still negative. On a later truck the camera's distance may already be
    // stretched by speed, and reading it again would make the stretch pile up.
    if (_baseDistance < 0) _baseDistance = _mainCamera->CameraDistance();
    _mainCamera->SetFollow(_truck);
    UpdateFocus(0.0f, true);
    // A new truck appears at the spawn point: the view jumps there instead of gliding across.
    _mainCamera->SnapToTarget();
    // Whatever stands between the camera and this truck turns see-through.
    if (_adjuster && GetWorld().IsAlive(&_adjuster->gameObject())) _adjuster->SetWatchedObject(_truck);
}

void CameraController::LateUpdate() { UpdateFocus(GetWorld().GetTime().deltaTime, false); }

void CameraController::UpdateFocus(float dt, bool snap) {
    // The truck's object is checked for life before its transform is used, since it can be
    // destroyed between two frames. Other modes are left alone, as they do not use this framing.
    if (!_mainCamera || !_truck || !GetWorld().IsAlive(_truckObject) || _mode != Mode::Default) return;
    engine::Vec3 forward = engine::ProjectOnPlane(_truck->Forward(), engine::vec3::Up);
    float speed = _movementCore ? std::abs(_movementCore->CurrentSpeed()) : 0.0f;
    engine::Vec3 lead(0);
    // A truck pointing straight up or down has no heading on the ground, and normalizing a zero
    // vector must be avoided. With the default framing, speed 10 leads by 7 m, while speed 16
    // would give 11.2 m and is capped at 9.
    if (engine::SqrMagnitude(forward) > 1e-6f)
        lead = engine::Normalized(forward) * std::min(speed * _framing.leadSeconds, _framing.maxLead);
    const float yaw = _mainCamera->FramingEuler().y * engine::kDeg2Rad;
    const engine::Vec3 screenUp(std::sin(yaw), 0, std::cos(yaw));
    // Only the part of the lead that points up the screen is shortened. With a share of 0.6, a 9 m
    // lead straight up loses 3.6 m and becomes 5.4 m, while a sideways lead stays whole.
    if (const float up = glm::dot(lead, screenUp); up > 0) lead -= screenUp * (up * (1.0f - _framing.upLeadShare));
    float fast = _framing.fastSpeed > 0 ? std::clamp(speed / _framing.fastSpeed, 0.0f, 1.0f) : 0.0f;
    // Smoothstep, so the zoom starts and ends gently. At half the fast speed the blend is 0.25 x 2
    // = 0.5, and a factor of 1.22 gives a scale of 1.11.
    float scale = 1.0f + (_framing.fastDistanceFactor - 1.0f) * fast * fast * (3.0f - 2.0f * fast);
    // Exponential easing: frame-rate independent, no overshoot when the truck stops dead.
    float k = snap || _framing.smoothing <= 0 ? 1.0f : 1.0f - std::exp(-dt / _framing.smoothing);
    _lead += (lead - _lead) * k;
    _distanceScale += (scale - _distanceScale) * k;
    // Must come before the framing offset, because RestingOffset reads the camera's distance.
    if (_baseDistance > 0) _mainCamera->SetCameraDistance(_baseDistance * _distanceScale);
    _mainCamera->SetFramingOffset(_lead + RestingOffset(*_mainCamera, _framing.truckScreenY));
}

engine::Vec3 CameraController::RestingOffset(const engine::VirtualCamera& camera, float screenY) {
    // The view looks down at `pitch` from `distance` back; a point `d` metres towards the top of
    // the screen on the ground shows at k = d sin(p) / (tan(fov/2) (D - d cos(p))) of the half
    // height below the middle: solved for d.
    const float pitch = camera.FramingEuler().x * engine::kDeg2Rad, yaw = camera.FramingEuler().y * engine::kDeg2Rad;
    const float t = std::tan(std::clamp(camera.FieldOfView(), 1.0f, 170.0f) * engine::kDeg2Rad * 0.5f);
    // Turns the screen position into a share of the half height: 0.6 becomes 0.2. With a pitch of
    // 55 degrees, a field of view of 40 and a distance of 30, the offset comes to about 2.5 m.
    const float k = std::clamp(2.0f * (screenY - 0.5f), -0.9f, 0.9f);
    const float denominator = std::sin(pitch) + k * t * std::cos(pitch);
    // The sight line through that screen height is almost parallel to the ground, so the division
    // would give a huge offset or fail.
    if (std::abs(denominator) < 1e-3f) return engine::Vec3(0);
    const float d = k * t * camera.CameraDistance() / denominator;
    return engine::Vec3(std::sin(yaw), 0, std::cos(yaw)) * d;
}

void CameraController::ShowUnit(CompositeSpawnerUnit& unit) {
    const auto& items = unit.ViewItems();
    engine::Transform* target = nullptr;
    // The barrier is preferred, and the garbage parent is used when there is none.
    if (items.HasBarrier && items.Barrier)
        target = &items.Barrier->transform();
    else if (items.GarbageParent)
        target = &items.GarbageParent->transform();
    if (!target) {
        engine::Log::Warning("[CameraController] Unit {} has neither barrier nor garbage parent; no shot", unit.UnitId());
        return;
    }
    ShowTarget(*target);
}

void CameraController::ShowTarget(engine::Transform& target) {
    if (_busy) return;
    // Set before the dialog check, so a second unlock during the wait cannot replace the pending
    // target.
    _busy = true;
    if (!_dialogController || !_dialogController->IsAnyDialogOpened()) {
        StartShot(target);
        return;
    }
    _pendingTarget = &target.gameObject();
    _dialogClosed = _dialogController->DialogClosed.Connect([this](DialogType) {
        // Several dialogs can be open at once, so the shot waits until the last one has closed.
        if (_dialogController->IsAnyDialogOpened()) return;
        _dialogClosed.Disconnect();
        engine::GameObject* pending = _pendingTarget;
        _pendingTarget = nullptr;
        if (pending && GetWorld().IsAlive(pending))
            StartShot(pending->transform());
        else
            _busy = false;  // the unit went away while the dialogs were open
    });
}

void CameraController::StartShot(engine::Transform& target) {
    if (!_additionalCamera) {
        // Without a camera no routine will run to clear the flag, and every later shot would be
        // ignored.
        _busy = false;
        return;
    }
    _additionalCamera->SetFollow(&target);
    _additionalCamera->SetPriority(DefaultMainCamPriority + 1);
    StartRoutine(ShotRoutine());
}

engine::Routine CameraController::ShotRoutine() {
    co_await engine::WaitForSeconds(UnitShotDuration);
    // The priority drops before the flag clears, so a new shot always starts from the resting
    // state.
    if (_additionalCamera) _additionalCamera->SetPriority(DefaultMainCamPriority - 1);
    _busy = false;
}

void CameraController::ShakeCamera(float amplitude, float frequency, float duration) {
    if (!_mainCamera || engine::ReducedMotion(GetWorld())) return;
    // Covers a shake requested before Initialize has created the shaker.
    if (!_shaker) _shaker = std::make_unique<CameraShaker>(*this);
    _shaker->ShakeCamera(*_mainCamera, amplitude, frequency, duration);
}

void CameraController::SwitchCameraMode(Mode mode) {
    if (!_mainCamera) return;
    switch (mode) {
        case Mode::Default:
            _mainCamera->SetBody(engine::CameraBody::Framing);
            if (_baseDistance > 0) _mainCamera->SetCameraDistance(_baseDistance);
            _mainCamera->SetFramingOffset(_lead + RestingOffset(*_mainCamera, _framing.truckScreenY));
            _mainCamera->SetFramingEuler({55, 0, 0});
            break;
        case Mode::ThirdPerson:
            _mainCamera->SetBody(engine::CameraBody::ThirdPerson);
            _mainCamera->SetFollowOffset({0, 6, -15});
            break;
        default:
            return;
    }
    // Stored last, so an unknown value returns above without changing the mode.
    _mode = mode;
}

void CameraController::OnDestroy() {
    // The handlers capture this object, so they must be disconnected before it goes away.
    _instanceChanged.Disconnect();
    _locationConnections.clear();
    _dialogClosed.Disconnect();
}

}  // namespace game
