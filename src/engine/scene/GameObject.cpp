#include "engine/scene/GameObject.h"

#include <atomic>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
std::atomic<std::uint64_t> g_nextSerial{1};
}  // namespace

GameObject::GameObject(World& world, Scene* scene, std::string name)
    : _world(&world), _scene(scene), _name(std::move(name)), _serial(g_nextSerial++), _transform(*this) {}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
    for (const Transform* t = &_transform; t; t = t->Parent())
        if (!t->gameObject()._activeSelf) return false;
    return true;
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
    bool now = ActiveInHierarchy();
    if (was != now && _world->_buildDepth == 0) ApplyActivation(now);
}

void GameObject::OnParentChanged(bool wasActiveInHierarchy) {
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
                c->_awoken = true;
                World::Guard("Awake", [c] { c->Awake(); });
            }
            if (c->_enabled && !c->_enabledCalled) _world->ComponentEnabled(*c);
        } else if (c->_enabledCalled) {
            _world->ComponentDisabled(*c);
        }
    }
    auto children = _transform.Children();  // a hook may reparent
    for (Transform* child : children)
        if (child->gameObject()._activeSelf && !child->gameObject()._destroyed) child->gameObject().ApplyActivation(nowActive);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->_gameObject = this;
    _components.push_back(std::move(c));
    _world->Register(*raw);
    if (_world->_buildDepth > 0 || _destroyed || !ActiveInHierarchy()) return;
    raw->_awoken = true;
    World::Guard("Awake", [raw] { raw->Awake(); });
    if (raw->_enabled && !raw->_destroyed) _world->ComponentEnabled(*raw);
}

void GameObject::DestroyComponent(Component& c) {
    if (c._destroyed) return;
    _world->_pendingComponentDestroy.push_back(&c);
}

}  // namespace engine
