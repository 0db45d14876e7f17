/*
 * Adds a step to the texture offset on each Update while the animating flag is on; the visibility
 * events and Awake set that flag.
 */
#include "core/components/OffsetMaterialAnimator.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace game {

void OffsetMaterialAnimator::Awake() {
    _renderer = gameObject().GetComponent<engine::MeshRenderer>();
    if (_animateWhenInvisible) _animating = true;
}

void OffsetMaterialAnimator::Update() {
    if (!_animating || !_renderer) return;
    engine::Material& m = _renderer->GetMaterial();
    // With speed 2 and direction (1, 0), a frame of 0.02 s adds (0.04, 0).
    m.SetTextureOffset(m.TextureOffset() + _direction * (_speed * GetTime().deltaTime));
}

void OffsetMaterialAnimator::OnBecameVisible() { _animating = true; }

void OffsetMaterialAnimator::OnBecameInvisible() {
    if (!_animateWhenInvisible) _animating = false;
}

}  // namespace game
