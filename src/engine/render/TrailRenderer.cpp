/*
 * Keeps a time-ordered queue of positions for the ribbon, expiring points at the front and adding
 * at the back, while enabling and disabling pair its registration with the render scene.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/render/RenderScene.h"
#include "engine/scene/GameObject.h"

namespace engine {

TrailRenderer::~TrailRenderer() {
    // Null once OnDisable has run, which prevents a second unregistration.
    if (_scene) _scene->Unregister(*this);
}

void TrailRenderer::OnEnable() {
    _scene = &RenderScene::Of(GetWorld());
    _scene->Register(*this);
}

void TrailRenderer::OnDisable() {
    if (_scene) _scene->Unregister(*this);
    _scene = nullptr;
    _points.clear();
}

void TrailRenderer::Sample(double now) {
    _now = now;
    while (!_points.empty() && now - _points.front().born > _time) _points.pop_front();
    if (!_emitting) return;
    Vec3 p = transform().Position();
    if (_points.empty() || Distance(_points.back().position, p) >= _minVertexDistance) _points.push_back({p, now});
}

}  // namespace engine
