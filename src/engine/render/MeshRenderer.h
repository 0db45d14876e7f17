#pragma once
// MeshRenderer: draws a mesh with a material at its object's transform and reports whether any
// camera sees it (OnBecameVisible / OnBecameInvisible on the object's components).
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {

class RenderScene;

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    // The mesh and the shared material are not owned and must outlive the renderer
    // (primitives live for the process; the render scene keeps named meshes and materials).
    explicit MeshRenderer(const Mesh* mesh, Material* sharedMaterial = nullptr) : _mesh(mesh), _sharedMaterial(sharedMaterial) {}
    explicit MeshRenderer(PrimitiveType primitive, Material* sharedMaterial = nullptr)
        : _mesh(&primitives::Unit(primitive)), _sharedMaterial(sharedMaterial) {}
    ~MeshRenderer() override;

    const Mesh* GetMesh() const { return _mesh; }
    void SetMesh(const Mesh* mesh) { _mesh = mesh; }
    void SetPrimitive(PrimitiveType type) { _mesh = &primitives::Unit(type); }

    // The material shared with other renderers; changing it changes them all.
    Material* SharedMaterial() const { return _sharedMaterial; }
    // Also drops this renderer's own copy, so the shared one shows again.
    void SetSharedMaterial(Material* m);
    // This renderer's own copy of its material, made from the shared one on first use.
    Material& GetMaterial();
    bool HasOwnMaterial() const { return _ownMaterial != nullptr; }
    // What is drawn: the own copy, else the shared material, else a plain white one.
    const Material& EffectiveMaterial() const;

    bool CastShadows() const { return _castShadows; }
    void SetCastShadows(bool v) { _castShadows = v; }
    bool ReceiveShadows() const { return _receiveShadows; }
    void SetReceiveShadows(bool v) { _receiveShadows = v; }

    // Visibility is reported to the components of this object, or of an ancestor chosen here
    // (a composed model reports once for all its parts). Null resets to the own object.
    void SetVisibilityTarget(GameObject* ancestorOrSelf);
    GameObject& VisibilityTarget() const;
    // Seen by a camera of the last visibility pass.
    bool IsVisible() const;

    // World-space bounds of the mesh (recomputed when the transform changes).
    Bounds WorldBounds() const;

    void OnEnable() override;
    void OnDisable() override;

    static const Material& DefaultMaterial();

private:
    friend class RenderScene;
    const Mesh* _mesh = nullptr;
    Material* _sharedMaterial = nullptr;
    std::unique_ptr<Material> _ownMaterial;
    GameObject* _visibilityTarget = nullptr;
    bool _castShadows = true;
    bool _receiveShadows = true;
    bool _visible = false;
    RenderScene* _scene = nullptr;
    std::size_t _slot = 0;
    mutable Bounds _worldBounds;
    mutable unsigned long long _boundsVersion = 0;
    mutable const Mesh* _boundsMesh = nullptr;
};

}  // namespace engine
