#pragma once
// Component: behaviour attached to a GameObject, with the lifecycle hooks the loop calls.
#include "engine/time/Routine.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

namespace engine {

class GameObject;
class Transform;
class World;
class Container;
struct Time;

// The per-frame hooks a component type overrides: the loop visits a component only for those.
enum ComponentHook : std::uint8_t { HookFixedUpdate = 1, HookUpdate = 2, HookLateUpdate = 4, HookAll = 7 };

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

    // Which of FixedUpdate, Update and LateUpdate T overrides, read from its declarations. An
    // override the engine cannot see (declared private) counts as one.
    template <typename T>
    static constexpr std::uint8_t HooksOf() {
        using Base = void (Component::*)();
        std::uint8_t hooks = HookAll;
        if constexpr (requires { &T::FixedUpdate; })
            if constexpr (std::is_same_v<decltype(&T::FixedUpdate), Base>) hooks &= ~HookFixedUpdate;
        if constexpr (requires { &T::Update; })
            if constexpr (std::is_same_v<decltype(&T::Update), Base>) hooks &= ~HookUpdate;
        if constexpr (requires { &T::LateUpdate; })
            if constexpr (std::is_same_v<decltype(&T::LateUpdate), Base>) hooks &= ~HookLateUpdate;
        return hooks;
    }

private:
    friend class GameObject;
    friend class World;
    GameObject* _gameObject = nullptr;
    std::uint8_t _hooks = HookAll;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false;  // OnEnable ran without a matching OnDisable
    bool _destroyed = false;
    bool _listed = false;         // in the world's lists of the hooks it overrides
    std::uint32_t _bucket = 0;    // the world's type index: bucket of this concrete type
    std::size_t _bucketSlot = 0;  // and the slot in it
    std::uint64_t _serial = 0;    // registration order (an object's components are in this order)
};

}  // namespace engine
