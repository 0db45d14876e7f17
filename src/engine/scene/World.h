#pragma once
// World: the runtime that owns every scene object and runs the frame loop.
#include "engine/base/Event.h"
#include "engine/base/FrameProfiler.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/scene/ObjectHandle.h"
#include "engine/time/Clock.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;
class Component;
class Container;
class Scene;
class SceneManager;
class Transform;

// Where a loop hook runs; see World::Frame for the order.
enum class LoopPhase {
    FixedPhysics,  // physics step
    FixedEvents,   // trigger and collision events of the step just taken
    FixedLate,     // after fixed hooks and fixed-step routines (delayed callbacks)
    Update,        // after components' Update
    Tweens,
    Late,  // after components' LateUpdate (camera rig)
    UI,
    Render,
    EndOfFrame,
    Count
};

// Builds the content of a fresh object (components, children); used by Instantiate.
using ObjectBuilder = std::function<void(GameObject& root)>;

class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // ---- objects ----
    // Creates an object in the active scene (or `scene`), as a child of `parent` when given.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr, Scene* scene = nullptr);
    // Creates an object tree in one go: the builder fills it, then every component is awoken,
    // injected by `container` (when given) and enabled, in tree order.
    GameObject& Instantiate(const std::string& name, const ObjectBuilder& builder, Transform* parent = nullptr,
                            Container* container = nullptr, Scene* scene = nullptr);
    // Takes effect at the end of the frame (after `delaySeconds` of game time when given).
    void Destroy(GameObject& object, float delaySeconds = 0.0f);
    void DestroyImmediate(GameObject& object);
    // Keeps the object (a root) alive when scenes are replaced.
    void DontDestroyOnLoad(GameObject& object);

    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindAllWithTag(const std::string& tag) const;
    GameObject* FindByName(const std::string& name) const;
    // The objects' components of type T (or derived from it), active or not, skipping what is
    // being destroyed: one per object (its first of T), in the world's object order. The world
    // keeps its live components indexed by type, so a search costs what it finds, not the scene.
    template <typename T>
    T* FindObjectOfType() const {
        auto found = OfType(typeid(T), &IsA<T>, true);
        return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (Component* c : OfType(typeid(T), &IsA<T>, false)) out.push_back(dynamic_cast<T*>(c));
        return out;
    }
    std::size_t ObjectCount() const { return _objects.size(); }
    std::vector<GameObject*> RootObjects() const;
    bool IsAlive(const GameObject* object) const;
    bool IsAlive(ObjectHandle handle) const {
        return handle.slot < _slots.size() && _slots[handle.slot].generation == handle.generation && _slots[handle.slot].object &&
               !IsDestroyedObject(*_slots[handle.slot].object);
    }
    // Changes whenever an object is reparented, created or freed, or a component added or removed:
    // what is found by walking the tree and asking for components (a canvas above, the graphic
    // beside) may be kept until it changes.
    std::uint64_t StructureVersion() const { return _structureVersion; }
    void StructureChanged() { ++_structureVersion; }
    // The object a handle names while it lives (being destroyed counts as gone), else null.
    GameObject* Resolve(ObjectHandle handle) const { return IsAlive(handle) ? _slots[handle.slot].object : nullptr; }

    // ---- loop ----
    // One frame of `realDelta` seconds. Order:
    //   1. pending Start hooks (objects created last frame start now)
    //   2. fixed steps from the accumulator (none at time scale 0), each:
    //      FixedPhysics hooks, FixedEvents hooks, components' FixedUpdate,
    //      routines waiting for the fixed step, FixedLate hooks (due delayed callbacks)
    //   3. components' Update, Update hooks
    //   4. routines (game-time and real-time waits, frames, conditions)
    //   5. Tweens hooks
    //   6. components' LateUpdate, Late hooks
    //   7. UI hooks, Render hooks, EndOfFrame hooks
    //   8. deferred destruction
    // Components' FixedUpdate, Update and LateUpdate go to the started, enabled components whose
    // type overrides the hook, in the order the components were added; no other is visited.
    // An exception escaping any hook, routine or handler is logged and the frame goes on.
    //
    // Destruction (deferred, DestroyImmediate, scene replacement, the world's end) goes by trees,
    // and a scene replacement or the world's end takes all their roots as one tree:
    // the tree is marked destroyed (further Destroy calls on it are no-ops, finds skip it), then
    // OnDisable of every enabled component, then OnDestroy of every component, each pass over
    // the tree parents before children and in component order, and only then is any of it freed.
    // So a component may read its children and their components in its own OnDestroy. Its
    // routines stop before its hooks; it cannot be re-enabled or start routines. The world's
    // systems (OwnSystem), and the services and containers of the composition root, outlive every
    // scene object: the world tears down its objects before anything else it owns.
    void Frame(double realDelta);
    // Runs n frames of the fixed headless delta.
    void RunFrames(int n, double delta = 1.0 / 60.0);

    EventToken AddHook(LoopPhase phase, std::function<void()> hook);
    // The same, with the time of the hook charged to `group` when a profiler is installed
    // (otherwise each phase has its group; see DefaultGroup).
    EventToken AddHook(LoopPhase phase, std::function<void()> hook, ProfileGroup group);
    static ProfileGroup DefaultGroup(LoopPhase phase);
    void RemoveHook(EventToken token);
    // A hook that is removed when the returned connection ends; ending it after the world is
    // gone is a no-op, so an owner outside the world may be destroyed in either order.
    [[nodiscard]] ScopedConnection ConnectHook(LoopPhase phase, std::function<void()> hook);

    // ---- drawing between fixed steps ----
    // A transform moved by the fixed steps (a physics body's) has its world pose kept before and
    // after the latest step, so drawing may blend the two by how far the frame is into the next step.
    // It changes nothing but what DrawnDelta reports: play, headless runs and recordings are the same.
    void InterpolateWhenDrawn(Transform& t, bool on);
    // How far the frame is between the latest fixed step and the next (0..1).
    float FixedStepFraction() const { return _stepFraction; }
    // For a transform under (or at) an interpolated one whose pose nothing moved since the last
    // step: the world matrix taking its current pose to the blended one; false when drawn as it is.
    bool DrawnDelta(const Transform& t, Mat4& delta) const;

    Time& GetTime() { return _time; }
    const Time& GetTime() const { return _time; }
    void SetTimeScale(float s) { _time.timeScale = s < 0 ? 0 : s; }
    // Longest scaled frame delta fed to the accumulator (a long hitch does not explode into steps).
    void SetMaximumDeltaTime(float s) { _maxDelta = s; }
    void ResetLevelTime() { _time.timeSinceLevelLoad = 0; }

    RoutineScheduler& Routines() { return _routines; }
    RoutineHandle StartRoutine(Routine r, Component* owner = nullptr) { return _routines.Start(std::move(r), owner); }

    Random& Rng() { return _random; }
    const IClock& Clock() const { return *_clock; }
    // The world does not own the clock; the default is the system clock.
    void SetClock(const IClock& clock) { _clock = &clock; }

    SceneManager& Scenes() { return *_scenes; }

    // Frame timers by group (benchmarks); null switches them off. The world does not own it.
    void SetProfiler(FrameProfiler* profiler) { _profiler = profiler; }
    FrameProfiler* Profiler() const { return _profiler; }

    // Engine systems (physics, renderer, UI, audio) register themselves here by type.
    template <typename T>
    void SetSystem(T* system) {
        _systems[std::type_index(typeid(T))] = system;
    }
    template <typename T>
    T* GetSystem() const {
        auto it = _systems.find(std::type_index(typeid(T)));
        return it == _systems.end() ? nullptr : static_cast<T*>(it->second);
    }
    // Registers a system like SetSystem and keeps it alive as long as the world: it is destroyed
    // after every object, so components may still use it in OnDisable/OnDestroy.
    template <typename T>
    T& OwnSystem(std::unique_ptr<T> system) {
        T* raw = system.get();
        _ownedSystems.push_back(OwnedSystem(system.release(), [](void* p) { delete static_cast<T*>(p); }));
        SetSystem<T>(raw);
        return *raw;
    }

    // Application events: pause(true)/resume(false), focus, quit.
    Event<bool> ApplicationPause;
    Event<bool> ApplicationFocus;
    Event<> ApplicationQuit;
    // Raised as the world is torn down, before objects are destroyed.
    Event<> Destroying;

    // Runs a callable, logging anything it throws (the loop boundary).
    static void Guard(const char* where, const std::function<void()>& f);
    // The same for a component's callback: the log line names its object and type.
    static void Guard(const char* where, const Component& component, const std::function<void()>& f);

private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;
    template <typename T>
    static bool IsA(const Component& c) {
        return dynamic_cast<const T*>(&c) != nullptr;
    }
    // The live components whose type passes `isA` (decided once per concrete type), one per
    // object, in object order; `first` stops at the first object.
    std::vector<Component*> OfType(std::type_index query, bool (*isA)(const Component&), bool first) const;

    void Register(Component& c);
    void Unregister(Component& c);
    void QueueStart(Component& c);
    void RunStarts();
    void FixedStep();
    void RunHooks(LoopPhase p);
    void ProcessDestroys();
    void DestroyNow(GameObject& o);
    // Destroys several trees as one (a scene, the whole world): every hook of all of them runs
    // before any of them is freed.
    void DestroyTrees(const std::vector<GameObject*>& roots);
    void Free(GameObject& o);
    void ListHooks(Component& c);
    void UnlistHooks(Component& c);
    void CallHook(std::size_t list, const char* what, void (Component::*hook)());
    void ComponentEnabled(Component& c);
    void ComponentDisabled(Component& c);
    void OnObjectCreated(GameObject& o);

    static bool IsDestroyedObject(const GameObject& o);
    std::vector<std::unique_ptr<GameObject>> _objects;
    std::unordered_map<const GameObject*, std::size_t> _index;
    // The handle table: a freed object's slot is reused with the next generation.
    struct Slot {
        GameObject* object = nullptr;
        std::uint32_t generation = 0;
    };
    struct StepPose {
        Vec3 prevPosition, position;
        Quat prevRotation, rotation;
        bool stepped = false;
    };
    std::unordered_map<const Transform*, StepPose> _stepPoses;
    float _stepFraction = 0;
    std::vector<Slot> _slots;
    std::uint64_t _structureVersion = 1;
    std::vector<std::uint32_t> _freeSlots;
    // The started, enabled components that override a frame hook, one list per hook, each in
    // registration order. A component that leaves while its list is walked leaves a hole, closed
    // after the walk; one that joins ahead of the walk's place is called in the same walk.
    struct HookEntry {
        std::uint64_t serial;
        Component* component;
    };
    struct HookList {
        std::vector<HookEntry> items;
        std::size_t cursor = 0;
        bool walking = false;
        bool holes = false;
    };
    std::array<HookList, 3> _hookLists;  // FixedUpdate, Update, LateUpdate
    // The type index: live components by concrete type, in registration order (holes until the
    // end-of-frame compaction), and for each searched type the concrete types that are one.
    struct TypeBucket {
        std::vector<Component*> items;
        bool holes = false;
    };
    std::vector<TypeBucket> _buckets;
    std::unordered_map<std::type_index, std::uint32_t> _bucketOf;
    struct TypeQuery {
        std::vector<std::uint32_t> matched;    // buckets of the searched type
        std::vector<std::uint32_t> undecided;  // buckets met while empty: decided on a live member
        std::size_t seen = 0;                  // buckets looked at so far
    };
    mutable std::unordered_map<std::type_index, TypeQuery> _queries;
    bool _compactBuckets = false;
    std::uint64_t _nextSerial = 0;
    std::vector<Component*> _pendingStart;
    std::vector<GameObject*> _pendingDestroy;
    struct DelayedDestroy {
        GameObject* object;
        double remaining;
    };
    std::vector<DelayedDestroy> _delayedDestroy;
    std::vector<Component*> _pendingComponentDestroy;
    struct Hook {
        EventToken token;
        std::function<void()> fn;
        bool alive;
        ProfileGroup group;
    };
    std::vector<Hook> _hooks[static_cast<int>(LoopPhase::Count)];
    EventToken _nextHook = 1;
    int _buildDepth = 0;

    FrameProfiler* _profiler = nullptr;
    Time _time;
    double _accumulator = 0;
    float _maxDelta = 1.0f / 3.0f;
    int _maxStepsPerFrame = 8;
    RoutineScheduler _routines;
    Random _random;
    SystemClock _systemClock;
    const IClock* _clock;
    std::unique_ptr<SceneManager> _scenes;
    std::unordered_map<std::type_index, void*> _systems;
    using OwnedSystem = std::unique_ptr<void, void (*)(void*)>;
    // Expires with the world; scoped hooks disconnect through it.
    struct HookLifeline : IEventDisconnect {
        World* world;
        explicit HookLifeline(World* w) : world(w) {}
        void Disconnect(EventToken token) override { world->RemoveHook(token); }
    };
    std::shared_ptr<HookLifeline> _hookLifeline = std::make_shared<HookLifeline>(this);
    std::vector<OwnedSystem> _ownedSystems;  // keep last: destroyed first, after the destructor body
};

}  // namespace engine

#include "engine/scene/GameObject.h"
