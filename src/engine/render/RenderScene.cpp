/*
 * Keeps raw pointers to a world's render components and drives them through two loop hooks. The
 * Late hook updates virtual cameras and then brains; the Render hook advances particles and trails
 * and then culls renderers against the active cameras. Visibility flips are counted per target
 * object and queued, and only a target's first part appearing or last part vanishing sends its
 * components a message. Components must unregister before they die, as the lists own nothing,
 * while named materials, textures and meshes are owned here.
 */
#include "engine/render/RenderScene.h"

#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {

namespace {
// Keeps the order of the rest and ignores an item that is not in the list, so removing twice does
// no harm.
template <typename T>
void Erase(std::vector<T*>& v, T* item) {
    auto it = std::find(v.begin(), v.end(), item);
    if (it != v.end()) v.erase(it);
}
}  // namespace

RenderScene& RenderScene::Of(World& world) {
    if (auto* scene = world.GetSystem<RenderScene>()) return *scene;
    return world.OwnSystem(std::make_unique<RenderScene>(world));
}

RenderScene::RenderScene(World& world) : _world(&world) {
    // The rig follows targets moved in LateUpdate; effects and culling see the final poses.
    _hooks.push_back(world.AddHook(LoopPhase::Late, [this] { UpdateCameraRig(); }));
    _hooks.push_back(world.AddHook(
        LoopPhase::Render,
        [this] {
            // Effects run before the profile scope opens, so their cost is not counted as
            // visibility work.
            UpdateEffects();
            ProfileScope scope(_world->Profiler(), ProfileGroup::Visibility);
            UpdateVisibility();
        },
        ProfileGroup::Other));
    // Once the world starts to go down, Deliver drops the messages instead of calling into objects
    // being destroyed.
    _destroying = world.Destroying.Connect([this] { _tearingDown = true; });
}

RenderScene::~RenderScene() {
    _tearingDown = true;
    // Components outliving the scene (never, with the world owning it) must not call back.
    for (auto* r : _renderers) r->_scene = nullptr;
    for (auto* c : _cameras) c->_scene = nullptr;
    for (auto* b : _brains) b->_scene = nullptr;
}

// A window reporting 0 × 0 is stored as 1 × 1, so an aspect ratio can still be computed.
void RenderScene::SetViewportSize(Vec2 px) { _viewport = Vec2(std::max(px.x, 1.0f), std::max(px.y, 1.0f)); }

// The first active camera tagged MainCamera wins; otherwise the first active one in registration
// order is used. Null when no camera is active.
Camera* RenderScene::MainCamera() const {
    Camera* first = nullptr;
    for (Camera* c : _cameras) {
        if (!c->IsActiveAndEnabled()) continue;
        if (c->gameObject().CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

Material& RenderScene::SharedMaterial(const std::string& name) {
    // The map holds pointers, so a returned reference stays valid as more names are added.
    auto& slot = _materials[name];
    if (!slot) slot = std::make_unique<Material>(name);
    return *slot;
}

Material* RenderScene::FindMaterial(const std::string& name) const {
    auto it = _materials.find(name);
    return it == _materials.end() ? nullptr : it->second.get();
}

const Texture& RenderScene::AddTexture(const std::string& name, Texture texture) {
    // A texture already in use keeps its address: replace its pixels in place would break ids, so
    // a second texture of the same name is refused.
    if (auto* existing = FindTexture(name)) return *existing;
    auto& slot = _textures[name];
    slot = std::make_unique<Texture>(std::move(texture));
    return *slot;
}

const Texture* RenderScene::FindTexture(const std::string& name) const {
    auto it = _textures.find(name);
    return it == _textures.end() ? nullptr : it->second.get();
}

const Mesh& RenderScene::AddMesh(const std::string& name, Mesh mesh) {
    // As with textures, the first mesh under a name wins: the one passed in is discarded and the
    // caller gets the stored one.
    if (auto* existing = FindMesh(name)) return *existing;
    auto& slot = _meshes[name];
    slot = std::make_unique<Mesh>(std::move(mesh));
    return *slot;
}

const Mesh* RenderScene::FindMesh(const std::string& name) const {
    auto it = _meshes.find(name);
    return it == _meshes.end() ? nullptr : it->second.get();
}

// ---- registration ----

void RenderScene::Register(MeshRenderer& r) {
    if (r._scene == this) return;
    r._scene = this;
    r._slot = _renderers.size();
    _renderers.push_back(&r);
}

void RenderScene::Unregister(MeshRenderer& r) {
    if (r._scene != this) return;
    // A renderer leaving while visible must give back its share of the target's count, or the
    // target would never be reported invisible. The message waits in the queue for the next pass.
    if (r._visible) ChangeVisibility(r, false);
    std::size_t slot = r._slot;
    // The last renderer moves into the gap, so removal needs no search: taking B from A, B, C, D
    // leaves A, D, C, and D's slot becomes 1. The order of _renderers is therefore not stable.
    _renderers[slot] = _renderers.back();
    _renderers[slot]->_slot = slot;
    _renderers.pop_back();
    r._scene = nullptr;
}

void RenderScene::Register(Camera& c) {
    if (c._scene == this) return;
    c._scene = this;
    _cameras.push_back(&c);
}
void RenderScene::Unregister(Camera& c) {
    if (c._scene != this) return;
    Erase(_cameras, &c);
    c._scene = nullptr;
}
void RenderScene::Register(ParticleSystem& p) {
    if (std::find(_particles.begin(), _particles.end(), &p) == _particles.end()) _particles.push_back(&p);
}
void RenderScene::Unregister(ParticleSystem& p) { Erase(_particles, &p); }
void RenderScene::Register(TrailRenderer& t) {
    if (std::find(_trails.begin(), _trails.end(), &t) == _trails.end()) _trails.push_back(&t);
}
void RenderScene::Unregister(TrailRenderer& t) { Erase(_trails, &t); }
void RenderScene::Register(VirtualCamera& v) {
    if (std::find(_virtualCameras.begin(), _virtualCameras.end(), &v) == _virtualCameras.end()) _virtualCameras.push_back(&v);
}
void RenderScene::Unregister(VirtualCamera& v) {
    Erase(_virtualCameras, &v);
    for (CameraBrain* b : _brains)
        if (b->_active == &v) b->_active = nullptr;  // the next update blends from the last view
}
void RenderScene::Register(CameraBrain& b) {
    if (b._scene == this) return;
    b._scene = this;
    _brains.push_back(&b);
}
void RenderScene::Unregister(CameraBrain& b) {
    if (b._scene != this) return;
    Erase(_brains, &b);
    b._scene = nullptr;
}

// ---- per frame ----

void RenderScene::UpdateCameraRig() {
    float dt = _world->GetTime().deltaTime;
    // Both loops walk copies, so a component registering or unregistering during an update cannot
    // invalidate the iteration. Virtual cameras all go first, so the brains work from this frame's
    // states.
    for (VirtualCamera* v : std::vector<VirtualCamera*>(_virtualCameras))
        World::Guard("VirtualCamera", [&] { v->UpdateState(dt); });
    for (CameraBrain* b : std::vector<CameraBrain*>(_brains)) World::Guard("CameraBrain", [&] { b->UpdateRig(dt); });
}

void RenderScene::UpdateEffects() {
    const Time& time = _world->GetTime();
    for (ParticleSystem* p : std::vector<ParticleSystem*>(_particles))
        p->Simulate(p->Settings().useUnscaledTime ? time.unscaledDeltaTime : time.deltaTime);
    // Trails get the absolute scaled time, not a delta. This loop walks the live list, so Sample
    // must not register or unregister trails.
    for (TrailRenderer* t : _trails) t->Sample(time.time);
}

// Counts the visible renderers of one target and queues a message only at the edges. With two
// parts, the counts 0, 1, 2, 1, 0 queue true at the first step and false at the last.
// VisibilityTarget must return the same object when a part hides as when it showed, or the counts
// drift.
void RenderScene::ChangeVisibility(MeshRenderer& r, bool visible) {
    r._visible = visible;
    GameObject* target = &r.VisibilityTarget();
    int& count = _visibleParts[target];
    // The copy is needed because count refers into the map and is gone after the erase.
    int before = count;
    count += visible ? 1 : -1;
    if (count <= 0) _visibleParts.erase(target);
    if (before == 0 && visible) _pending.push_back({target, true});
    if (before == 1 && !visible) _pending.push_back({target, false});
}

// Tests against the frusta stored by the last pass, so the answer is false before the first pass
// or when no camera was active.
bool RenderScene::Sees(const MeshRenderer& r) const {
    if (!r._mesh || !r.IsActiveAndEnabled()) return false;
    const Bounds b = r.WorldBounds();
    for (const Frustum& f : _frusta)
        if (f.Intersects(b)) return true;
    return false;
}

std::size_t RenderScene::VisibleCount() const {
    std::size_t n = 0;
    for (const MeshRenderer* r : _renderers)
        if (r->IsVisible()) ++n;
    return n;
}

void RenderScene::UpdateVisibility() {
    _frusta.clear();
    for (Camera* c : _cameras)
        if (c->IsActiveAndEnabled()) _frusta.push_back(c->GetFrustum());
    for (MeshRenderer* r : _renderers) {
        // One still marked visible is followed until it leaves the view, so the counts per
        // target stay true when its last listener goes.
        if (!r->_visible && !r->VisibilityTarget().HasVisibilityListeners()) continue;
        const bool visible = Sees(*r);
        if (visible != r->_visible) ChangeVisibility(*r, visible);
    }
    // Deliver after the pass: handlers may enable, disable or destroy renderers.
    std::vector<PendingChange> pending;
    // Swapping also picks up changes queued by Unregister since the last pass. Whatever the
    // handlers queue goes into the emptied _pending and is delivered in the next pass, so this
    // loop cannot grow under itself.
    pending.swap(_pending);
    for (const auto& change : pending) Deliver(change.target, change.visible);
}

void RenderScene::Deliver(GameObject* target, bool visible) {
    // The target may have been destroyed between queueing and delivery; its message is then
    // dropped.
    if (_tearingDown || !_world->IsAlive(target)) return;
    std::vector<Component*> components;
    // Handlers may add or remove components, so the loop walks a copy of the list.
    for (auto& c : target->Components()) components.push_back(c.get());
    for (Component* c : components) {
        if (!_world->IsAlive(target)) return;  // a handler destroyed the object
        if (c->IsDestroyed()) continue;
        World::Guard(visible ? "OnBecameVisible" : "OnBecameInvisible", [&] {
            if (visible)
                c->OnBecameVisible();
            else
                c->OnBecameInvisible();
        });
    }
}

}  // namespace engine
