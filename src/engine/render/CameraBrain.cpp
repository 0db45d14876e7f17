/*
 * Moves the real camera to the winning virtual camera's view, easing over when the winner changes.
 * UpdateRig asks PickLive for the winner, works out _output and copies it to the transform and to
 * a Camera on the same object, if there is one. _output lasts between calls, so it is also the
 * view a new blend starts from.
 */
#include "engine/render/CameraBrain.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderScene.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/GameObject.h"

namespace engine {

CameraBrain::~CameraBrain() {
    if (_scene) _scene->Unregister(*this);
}

void CameraBrain::OnEnable() {
    RenderScene::Of(GetWorld()).Register(*this);
    _output = {transform().Position(), transform().Rotation(), 60.0f};
    if (auto* cam = gameObject().GetComponent<Camera>()) _output.fieldOfView = cam->FieldOfView();
}

void CameraBrain::OnDisable() {
    if (_scene) _scene->Unregister(*this);
}

VirtualCamera* CameraBrain::PickLive(const RenderScene& scene) {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : scene.VirtualCameras()) {
        if (!v->IsActiveAndEnabled()) continue;
        if (!best || v->Priority() > best->Priority() ||
            (v->Priority() == best->Priority() && v->ActivationStamp() > best->ActivationStamp()))
            best = v;
    }
    return best;
}

void CameraBrain::UpdateRig(float dt) {
    if (!_scene) return;
    VirtualCamera* live = PickLive(*_scene);
    if (!live) return;  // nothing to show: the camera keeps its own pose
    if (live != _active) {
        bool first = !_everLive;
        _everLive = true;
        // Starts from what is on screen, so a switch in mid-blend goes on from the half-way view
        // without a jump.
        _from = _output;
        _active = live;
        _blendElapsed = 0;
        _blendDuration = first ? 0.0f : _blendTime;
    }
    if (IsBlending()) {
        _blendElapsed += std::max(dt, 0.0f);
        float t = Clamp01(_blendDuration > 0 ? _blendElapsed / _blendDuration : 1.0f);
        // Smoothstep: 0.5 s into a 2 s blend, t = 0.25 gives 0.156.
        float eased = t * t * (3.0f - 2.0f * t);
        // The live state is read anew on each update, so the blend homes in on a moving target.
        _output = CameraState::Blend(_from, live->State(), eased);
    } else {
        _output = live->State();
    }
    transform().SetPositionAndRotation(_output.position, _output.rotation);
    if (auto* cam = gameObject().GetComponent<Camera>()) cam->SetFieldOfView(_output.fieldOfView);
}

}  // namespace engine
