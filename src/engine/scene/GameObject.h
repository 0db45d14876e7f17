#pragma once
// GameObject: a scene object with a transform, owned components, activation, name, tag and layer.
#include "engine/scene/Component.h"
#include "engine/scene/ObjectHandle.h"
#include "engine/scene/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Component;
class World;
class Scene;

class GameObject {
public:
    GameObject(World& world, Scene* scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }
    World& GetWorld() const { return *_world; }
    Scene* GetScene() const { return _scene; }

    const std::string& Name() const { return _name; }
    void SetName(std::string n) { _name = std::move(n); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string t) { _tag = std::move(t); }
    bool CompareTag(const std::string& t) const { return _tag == t; }
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    // Sets the layer of this object and every descendant.
    void SetLayerRecursive(int layer);

    bool ActiveSelf() const { return _activeSelf; }
    // Active itself and every ancestor: a flag kept up to date as activation and parents change.
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    bool IsDestroyed() const { return _destroyed; }
    // Unique for the process's life: a freed object's address may be reused by a new one, so
    // whoever keeps a pointer past a scene change checks World::IsAlive and this number.
    std::uint64_t Serial() const { return _serial; }
    // The same, as a handle the world checks cheaply (World::IsAlive(ObjectHandle)).
    ObjectHandle Handle() const { return _handle; }

    template <typename T, typename... A>
    T& AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *c;
        static_cast<Component&>(ref)._hooks = Component::HooksOf<T>();
        Attach(std::move(c));
        return ref;
    }
    template <typename T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
        return out;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) {
        if (includeInactive || ActiveInHierarchy())
            if (T* t = GetComponent<T>()) return t;
        for (Transform* c : _transform.Children())
            if (T* t = c->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <typename T>
    T* GetComponentInParent() {
        for (Transform* t = &_transform; t; t = t->Parent())
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    // A live component of this object receives visibility callbacks.
    bool HasVisibilityListeners() const { return _visibilityListeners > 0; }

    // Removes one component at the end of the frame (OnDisable and OnDestroy run then).
    void DestroyComponent(Component& c);

private:
    friend class Transform;
    friend class World;
    friend class Component;
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) {
        if (includeInactive || ActiveInHierarchy())
            for (auto* t : GetComponents<T>()) out.push_back(t);
        for (Transform* c : _transform.Children()) c->gameObject().CollectInChildren<T>(out, includeInactive);
    }
    void Attach(std::unique_ptr<Component> c);
    void OnParentChanged(bool wasActiveInHierarchy);
    // Propagates an activation change through the subtree.
    void ApplyActivation(bool nowActive);
    // Recomputes the active-in-hierarchy flag from this object's own and its parent's, down the
    // subtree where it changed.
    void RefreshActiveInHierarchy();

    World* _world;
    Scene* _scene;
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyed = false;
    std::size_t _slot = 0;         // place in the world's object list (the order of scene searches)
    int _visibilityListeners = 0;  // components with ReceivesVisibility
    std::uint64_t _serial;
    ObjectHandle _handle;
    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace engine
