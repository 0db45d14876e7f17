/*
 * Holds two copies of the material of each mesh under its object, plain and see-through, and
 * writes one or the other into the renderers on request.
 */
#include "world/MeshTransparentController.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace game {

void MeshTransparentController::Awake() { Collect(); }

void MeshTransparentController::Collect() {
    // Set before the work, since SetDefaultMaterial below calls Collect again and would otherwise
    // recurse without end.
    if (_collected) return;
    _collected = true;
    for (engine::MeshRenderer* r : gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
        Part p{r, r->EffectiveMaterial(), r->EffectiveMaterial()};
        if (!p.transparentMaterial.IsTransparent()) p.transparentMaterial.SetBlend(engine::BlendMode::Transparent);
        // Read once here, so SetAlpha must come before Awake. Glass at 0.5 becomes 0.14.
        p.transparentMaterial.SetAlpha(p.defaultMaterial.Alpha() * _alpha);
        _parts.push_back(std::move(p));
    }
    SetDefaultMaterial();
}

void MeshTransparentController::SetTransparentMaterial() {
    Collect();
    _transparent = true;
    for (Part& p : _parts) p.renderer->GetMaterial() = p.transparentMaterial;
}

void MeshTransparentController::SetDefaultMaterial() {
    Collect();
    _transparent = false;
    for (Part& p : _parts) p.renderer->GetMaterial() = p.defaultMaterial;
}

}  // namespace game
