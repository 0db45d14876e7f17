/*
 * Keeps two prepared materials for each mesh under the object and copies one or the other into the
 * renderer on request. The materials are collected once, on Awake or on the first switch if that
 * comes earlier. Switching then only assigns copies, so repeated changes do not add up.
 */
#include "camera/MeshTransparentController.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace game {

void MeshTransparentController::Awake() { Collect(); }

void MeshTransparentController::Collect() {
    if (_collected) return;
    // Set before the work, because SetDefaultMaterial at the end calls Collect again and would
    // otherwise recurse.
    _collected = true;
    for (engine::MeshRenderer* r : gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
        Part p{r, r->EffectiveMaterial(), r->EffectiveMaterial()};
        if (!p.transparentMaterial.IsTransparent()) {
            p.transparentMaterial.SetBlend(engine::BlendMode::Transparent);
            p.transparentMaterial.SetKeepsShadow(true);
        }
        // Multiplied, so a part that was already see-through stays fainter than the rest: 0.5 x
        // 0.28 = 0.14. The result is stored here, so SetAlpha must be called before the first
        // collection to affect the meshes.
        p.transparentMaterial.SetAlpha(p.defaultMaterial.Alpha() * _alpha);
        _parts.push_back(std::move(p));
    }
    _canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    SetDefaultMaterial();
}

void MeshTransparentController::SetTransparentMaterial() {
    Collect();
    _transparent = true;
    for (Part& p : _parts) p.renderer->GetMaterial() = p.transparentMaterial;
    if (_canvasGroup) _canvasGroup->SetAlpha(_alpha);
}

void MeshTransparentController::SetDefaultMaterial() {
    Collect();
    _transparent = false;
    for (Part& p : _parts) p.renderer->GetMaterial() = p.defaultMaterial;
    if (_canvasGroup) _canvasGroup->SetAlpha(1.0f);
}

bool MeshTransparentController::DrawnBounds(engine::Bounds& out) const {
    bool any = false;
    for (const Part& p : _parts) {
        // Hidden renderers and those without a mesh would stretch the box over space where nothing
        // is drawn. If none remains, the output is left untouched.
        if (!p.renderer->IsActiveAndEnabled() || !p.renderer->GetMesh()) continue;
        engine::Bounds b = p.renderer->WorldBounds();
        if (!any) {
            out = b;
            any = true;
            continue;
        }
        out.min = {std::min(out.min.x, b.min.x), std::min(out.min.y, b.min.y), std::min(out.min.z, b.min.z)};
        out.max = {std::max(out.max.x, b.max.x), std::max(out.max.y, b.max.y), std::max(out.max.z, b.max.z)};
    }
    return any;
}

}  // namespace game
