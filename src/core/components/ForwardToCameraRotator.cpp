#include "core/components/ForwardToCameraRotator.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace game {

void ForwardToCameraRotator::Awake() {
    if (auto* cam = engine::Camera::Main(GetWorld())) _camera = &cam->transform();
}

// After the camera rig moved this frame, so the billboard never lags one frame behind.
void ForwardToCameraRotator::LateUpdate() {
    if (_camera && !GetWorld().IsAlive(&_camera->gameObject())) _camera = nullptr;
    if (!_camera) {
        // A camera made after this object (the game scene's rig) is picked up once it exists.
        auto* cam = engine::Camera::Main(GetWorld());
        if (!cam) return;
        _camera = &cam->transform();
    }
    transform().SetForward(_camera->Forward());
}

}  // namespace game
