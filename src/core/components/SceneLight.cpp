#include "core/components/SceneLight.h"

#include "engine/render/RenderScene.h"
#include "engine/scene/Transform.h"

namespace game {

void SceneLight::OnEnable() {
    _appliedVersion = ~0ull;
    Apply();
}

// Re-applied only when the light object turns (a day cycle or a test rotating it).
void SceneLight::LateUpdate() {
    if (transform().Version() != _appliedVersion) Apply();
}

void SceneLight::Apply() {
    _appliedVersion = transform().Version();
    engine::Lighting lighting = _settings;
    lighting.direction = transform().Forward();
    engine::RenderScene::Of(GetWorld()).GetLighting() = lighting;
}

}  // namespace game
