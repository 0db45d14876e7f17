/*
 * Keeps what a renderer needs to be drawn and culled: its material, world box and visibility
 * target. Enabling registers it with the world's RenderScene; disabling or destroying it
 * unregisters it while _scene is set. Materials resolve in EffectiveMaterial, which GetMaterial
 * also uses as the source of a private copy.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/RenderScene.h"
#include "engine/scene/GameObject.h"

#include <stdexcept>

namespace engine {

MeshRenderer::~MeshRenderer() {
    if (_scene) _scene->Unregister(*this);
}

void MeshRenderer::SetSharedMaterial(Material* m) {
    _sharedMaterial = m;
    _ownMaterial.reset();
}

Material& MeshRenderer::GetMaterial() {
    // Once copied, later changes to the shared material no longer reach this renderer until
    // SetSharedMaterial drops the copy.
    if (!_ownMaterial) _ownMaterial = std::make_unique<Material>(EffectiveMaterial());
    return *_ownMaterial;
}

const Material& MeshRenderer::EffectiveMaterial() const {
    if (_ownMaterial) return *_ownMaterial;
    if (_sharedMaterial) return *_sharedMaterial;
    return DefaultMaterial();
}

const Material& MeshRenderer::DefaultMaterial() {
    static const Material material("Default", Color::White());
    return material;
}

void MeshRenderer::SetVisibilityTarget(GameObject* target) {
    if (target && target != &gameObject() && !transform().IsChildOf(target->transform()))
        throw std::invalid_argument("A renderer reports visibility only to its own object or an ancestor");
    // The scene is held in a local so that registering again does not depend on _scene after
    // Unregister. The target changes only while the renderer is out of the scene.
    bool registered = _scene != nullptr;
    RenderScene* scene = _scene;
    if (registered) scene->Unregister(*this);
    _visibilityTarget = target;
    if (registered) scene->Register(*this);
}

GameObject& MeshRenderer::VisibilityTarget() const { return _visibilityTarget ? *_visibilityTarget : gameObject(); }

bool MeshRenderer::IsVisible() const {
    // The pass follows only what is watched; anything else is tested on request.
    if (!_scene || _visible || VisibilityTarget().HasVisibilityListeners()) return _visible;
    return _scene->Sees(*this);
}

Bounds MeshRenderer::WorldBounds() const {
    auto version = transform().Version();
    // The mesh is part of the cache key because SetMesh leaves the transform's version as it was.
    if (version != _boundsVersion || _boundsMesh != _mesh) {
        // Without a mesh the box has no size and sits at the object's position.
        _worldBounds = _mesh ? _mesh->LocalBounds().Transformed(transform().LocalToWorldMatrix())
                             : Bounds{transform().Position(), transform().Position()};
        _boundsVersion = version;
        _boundsMesh = _mesh;
    }
    return _worldBounds;
}

void MeshRenderer::OnEnable() { RenderScene::Of(GetWorld()).Register(*this); }

void MeshRenderer::OnDisable() {
    if (_scene) _scene->Unregister(*this);
}

}  // namespace engine
