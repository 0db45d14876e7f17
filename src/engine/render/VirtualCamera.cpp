/*
 * Computes a camera pose in stages: body mode and look-at target give a desired state, its
 * position is damped and written to the transform, and the result, with optional noise, becomes
 * the published state. Targets are checked for life whenever they are read, so a destroyed one
 * counts as unset. Enabling requests a snap, so the next update starts at the desired position
 * instead of gliding from an old one.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/render/CameraNoise.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

VirtualCamera::~VirtualCamera() {
    if (_scene) _scene->Unregister(*this);
}

void VirtualCamera::OnEnable() {
    _scene = &RenderScene::Of(GetWorld());
    _scene->Register(*this);
    _stamp = _scene->NextActivationStamp();
    _snap = true;
}

void VirtualCamera::OnDisable() {
    if (_scene) _scene->Unregister(*this);
    _scene = nullptr;
}

void VirtualCamera::SetFollow(Transform* t) {
    _follow = t;
    _followObject = t ? &t->gameObject() : nullptr;
}

void VirtualCamera::SetLookAt(Transform* t) {
    _lookAt = t;
    _lookAtObject = t ? &t->gameObject() : nullptr;
}

Transform* VirtualCamera::Alive(Transform* t, const GameObject* owner) const {
    // The target's object may have been destroyed since it was set (a truck that died).
    return t && GetWorld().IsAlive(owner) ? t : nullptr;
}

Transform* VirtualCamera::Follow() const { return Alive(_follow, _followObject); }
Transform* VirtualCamera::LookAt() const { return Alive(_lookAt, _lookAtObject); }

CameraState VirtualCamera::Desired() const {
    CameraState s{transform().Position(), transform().Rotation(), _fov};
    Transform* follow = Follow();
    if (follow) {
        Vec3 target = follow->Position();
        switch (_body) {
            case CameraBody::Fixed:
                break;
            case CameraBody::FollowOffset:
                s.position = target + _offset;
                break;
            case CameraBody::Framing:
                s.rotation = QuatFromEuler(_framingEuler);
                // Stepping back along the view's own forward keeps target + framing offset on the
                // view axis, exactly `_distance` ahead.
                s.position = target + _framingOffset - (s.rotation * vec3::Forward) * _distance;
                break;
            case CameraBody::ThirdPerson: {
                Vec3 f = ProjectOnPlane(follow->Forward(), vec3::Up);
                // Flattening the forward drops pitch and roll, so the offset turns with heading
                // only. A target pointing straight up flattens to almost nothing, which cannot be
                // normalised, hence the identity fallback.
                Quat yaw = SqrMagnitude(f) > 1e-8f ? LookRotation(Normalized(f)) : QuatIdentity();
                s.position = target + yaw * _offset;
                s.rotation = LookRotation(Normalized(target - s.position));
                break;
            }
        }
    }
    if (Transform* look = LookAt()) {
        Vec3 d = look->Position() - s.position;
        if (SqrMagnitude(d) > 1e-8f) s.rotation = LookRotation(Normalized(d));
    }
    return s;
}

void VirtualCamera::UpdateState(float dt) {
    CameraState desired = Desired();
    if (_snap || _damping <= 0 || dt <= 0) {
        _smoothed = desired.position;
        _velocity = Vec3(0);
        _snap = false;
    } else {
        _smoothed = SmoothDamp(_smoothed, desired.position, _velocity, _damping, dt);
    }
    // The camera object sits on the calm pose; noise only colours the output.
    transform().SetPositionAndRotation(_smoothed, desired.rotation);
    // Noise goes into this copy only: a Fixed body reads its pose back from the transform, so
    // noise stored there would pile up with every update.
    _state = {_smoothed, desired.rotation, desired.fieldOfView};
    if (auto* noise = gameObject().GetComponent<CameraNoise>(); noise && noise->IsActiveAndEnabled()) {
        noise->Advance(dt);
        // Uses the rotation before noise turns it, so the offset follows the calm view's axes;
        // swapping these two lines would change the result.
        _state.position += _state.rotation * noise->PositionOffset();
        _state.rotation = _state.rotation * QuatFromEuler(noise->RotationOffset());
    }
}

}  // namespace engine
