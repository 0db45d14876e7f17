/*
 * Keeps each object's own active flag and the derived in-hierarchy flag in step, and runs
 * component hooks when the derived one flips. SetActive and OnParentChanged refresh the flags down
 * the subtree before ApplyActivation calls a hook, so hooks see the new state. While the world's
 * build depth is above zero, flags change but these paths run no hooks. Removing a component only
 * queues it with the world.
 */
#include "engine/scene/GameObject.h"

#include <atomic>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {

namespace {
std::atomic<std::uint64_t> g_nextSerial{1};
}  // namespace

GameObject::GameObject(World& world, Scene* scene, std::string name)
    : _world(&world), _scene(scene), _name(std::move(name)), _serial(g_nextSerial++), _transform(*this) {}

GameObject::~GameObject() = default;

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = _transform.Parent();
    const bool now = _activeSelf && (!parent || parent->gameObject()._activeInHierarchy);
    if (now == _activeInHierarchy) return;  // the subtree below already agrees
    _activeInHierarchy = now;
    for (Transform* c : _transform.Children()) c->gameObject().RefreshActiveInHierarchy();
}

void GameObject::SetLayer(int layer) { _layer = layer; }

void GameObject::SetLayerRecursive(int layer) {
    _layer = layer;
    for (Transform* c : _transform.Children()) c->gameObject().SetLayerRecursive(layer);
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active || _destroyed) return;
    bool was = ActiveInHierarchy();
    _activeSelf = active;
    RefreshActiveInHierarchy();
    bool now = ActiveInHierarchy();
    // Only a change in the derived flag matters: activating a child under an inactive parent sets
    // its own flag, but `was` and `now` are both false, so no hook runs.
    if (was != now && _world->_buildDepth == 0) ApplyActivation(now);
}

void GameObject::OnParentChanged(bool wasActiveInHierarchy) {
    RefreshActiveInHierarchy();
    bool now = ActiveInHierarchy();
    if (now != wasActiveInHierarchy && _world->_buildDepth == 0) ApplyActivation(now);
}

void GameObject::ApplyActivation(bool nowActive) {
    // Components of this object first, then the children that are active themselves.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i].get();
        if (c->_destroyed) continue;
        if (nowActive) {
            if (!c->_awoken) {
                // Set before the call, so a hook that toggles activation again cannot run Awake
                // twice.
                c->_awoken = true;
                World::Guard("Awake", [c] { c->Awake(); });
            }
            if (c->_enabled && !c->_enabledCalled) _world->ComponentEnabled(*c);
        } else if (c->_enabledCalled) {
            _world->ComponentDisabled(*c);
        }
    }
    auto children = _transform.Children();  // a hook may reparent
    // A child switched off by itself was inactive before and stays so, hence its whole branch is
    // skipped.
    for (Transform* child : children)
        if (child->gameObject()._activeSelf && !child->gameObject()._destroyed) child->gameObject().ApplyActivation(nowActive);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // The back-pointer must be set before registration and Awake, since the component reaches its
    // object through it.
    raw->_gameObject = this;
    _components.push_back(std::move(c));
    _world->Register(*raw);
    _world->StructureChanged();
    if (raw->ReceivesVisibility()) ++_visibilityListeners;
    // Leaves `_awoken` false, so a later ApplyActivation(true) on this object runs the missed
    // Awake and then enables the component.
    if (_world->_buildDepth > 0 || _destroyed || !ActiveInHierarchy()) return;
    raw->_awoken = true;
    World::Guard("Awake", [raw] { raw->Awake(); });
    // Checked after Awake, which may have disabled the component.
    if (raw->_enabled && !raw->_destroyed) _world->ComponentEnabled(*raw);
}

void GameObject::DestroyComponent(Component& c) {
    if (c._destroyed) return;
    // Queued once: the end of the frame frees it, so a second entry would point at freed memory.
    auto& pending = _world->_pendingComponentDestroy;
    if (std::find(pending.begin(), pending.end(), &c) == pending.end()) pending.push_back(&c);
}

}  // namespace engine
