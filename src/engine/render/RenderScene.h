#pragma once
// RenderScene: a world's renderers, cameras, effects and lighting; runs the visibility pass and
// advances particles, trails and the camera rig, the same with or without a window.
#include "engine/base/Event.h"
#include "engine/render/Frustum.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ScreenEffects.h"
#include "engine/render/Texture.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class World;
class GameObject;
class MeshRenderer;
class Camera;
class ParticleSystem;
class TrailRenderer;
class VirtualCamera;
class CameraBrain;

class RenderScene {
public:
    // The world's render scene, created on first use and kept as long as the world.
    static RenderScene& Of(World& world);
    explicit RenderScene(World& world);
    RenderScene(const RenderScene&) = delete;
    RenderScene& operator=(const RenderScene&) = delete;
    ~RenderScene();

    World& GetWorld() const { return *_world; }
    Lighting& GetLighting() { return _lighting; }
    const Lighting& GetLighting() const { return _lighting; }
    ScreenEffects& GetScreenEffects() { return _screenEffects; }
    const ScreenEffects& GetScreenEffects() const { return _screenEffects; }

    // Pixel size of the picture (the window sets it every frame; headless keeps 540 × 960).
    Vec2 ViewportSize() const { return _viewport; }
    void SetViewportSize(Vec2 px);

    Camera* MainCamera() const;
    const std::vector<Camera*>& Cameras() const { return _cameras; }
    const std::vector<MeshRenderer*>& Renderers() const { return _renderers; }
    const std::vector<ParticleSystem*>& ParticleSystems() const { return _particles; }
    const std::vector<TrailRenderer*>& Trails() const { return _trails; }
    const std::vector<VirtualCamera*>& VirtualCameras() const { return _virtualCameras; }

    // Named assets kept for the world's life (renderers and materials point at them).
    // SharedMaterial creates a white one on first request.
    Material& SharedMaterial(const std::string& name);
    Material* FindMaterial(const std::string& name) const;
    const Texture& AddTexture(const std::string& name, Texture texture);
    const Texture* FindTexture(const std::string& name) const;
    const Mesh& AddMesh(const std::string& name, Mesh mesh);
    const Mesh* FindMesh(const std::string& name) const;

    // Culls the enabled renderers whose visibility target has listeners against every enabled
    // camera and delivers the visibility changes (also those of renderers disabled since the
    // last pass). Runs in the Render phase. A renderer nobody watches is tested only when asked
    // (MeshRenderer::IsVisible), against the cameras of the last pass.
    void UpdateVisibility();
    std::size_t VisibleCount() const;
    // Whether a camera of the last pass sees the renderer now.
    bool Sees(const MeshRenderer& r) const;
    // Advances particles and trails by the frame's time (Render phase, before visibility).
    void UpdateEffects();
    // Moves brain cameras after the virtual cameras' targets moved (Late phase).
    void UpdateCameraRig();

    // Registration by the components themselves (OnEnable / OnDisable).
    void Register(MeshRenderer& r);
    void Unregister(MeshRenderer& r);
    void Register(Camera& c);
    void Unregister(Camera& c);
    void Register(ParticleSystem& p);
    void Unregister(ParticleSystem& p);
    void Register(TrailRenderer& t);
    void Unregister(TrailRenderer& t);
    void Register(VirtualCamera& v);
    void Unregister(VirtualCamera& v);
    void Register(CameraBrain& b);
    void Unregister(CameraBrain& b);
    // Order in which virtual cameras became live: the newest wins a tie of priorities.
    std::uint64_t NextActivationStamp() { return ++_activationStamp; }

private:
    void ChangeVisibility(MeshRenderer& r, bool visible);
    void Deliver(GameObject* target, bool visible);

    World* _world;
    Lighting _lighting;
    ScreenEffects _screenEffects;
    Vec2 _viewport{540.0f, 960.0f};
    std::vector<MeshRenderer*> _renderers;
    std::vector<Camera*> _cameras;
    std::vector<ParticleSystem*> _particles;
    std::vector<TrailRenderer*> _trails;
    std::vector<VirtualCamera*> _virtualCameras;
    std::vector<CameraBrain*> _brains;
    // Per visibility target: how many of its renderers are visible now.
    std::unordered_map<GameObject*, int> _visibleParts;
    struct PendingChange {
        GameObject* target;
        bool visible;
    };
    std::vector<PendingChange> _pending;
    std::vector<Frustum> _frusta;  // the enabled cameras' at the last pass
    std::uint64_t _activationStamp = 0;
    bool _tearingDown = false;
    std::map<std::string, std::unique_ptr<Material>> _materials;
    std::map<std::string, std::unique_ptr<Texture>> _textures;
    std::map<std::string, std::unique_ptr<Mesh>> _meshes;
    std::vector<EventToken> _hooks;
    ScopedConnection _destroying;
};

}  // namespace engine
