#pragma once
// Component: behaviour attached to a GameObject, with the lifecycle hooks the loop calls.
#include "engine/time/Routine.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

class GameObject;
class Transform;
class World;
class Container;
struct Time;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;
    World& GetWorld() const;
    const Time& GetTime() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return _destroyed; }

    // Lifecycle, called by the engine.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Renderer visibility of this object (see MeshRenderer). Delivered only to components whose
    // ReceivesVisibility is true: the culling pass skips every renderer that nobody watches.
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    virtual bool ReceivesVisibility() const { return false; }
    // Called by the DI container when the object is instantiated through it.
    virtual void Inject(Container&) {}
    // Type name for messages.
    virtual std::string TypeName() const;

    // Routines owned by this component: they stop when it is disabled or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

private:
    friend class GameObject;
    friend class World;
    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false;  // OnEnable ran without a matching OnDisable
    bool _destroyed = false;
    std::size_t _index = 0;       // slot in the world's component list
    std::uint32_t _bucket = 0;    // the world's type index: bucket of this concrete type
    std::size_t _bucketSlot = 0;  // and the slot in it
    std::uint64_t _serial = 0;    // registration order (an object's components are in this order)
};

}  // namespace engine
