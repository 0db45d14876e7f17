/*
 * Owns the game's objects and runs the loop over their components. Frame calls the queued Start
 * hooks, then as many fixed steps as the elapsed time holds, then the per-frame hooks, and ends
 * with the queued destroys and scene loads, when no hook list is being walked. Objects sit in one
 * dense list, with an index by pointer and a slot table for handles; components are also listed by
 * type and by hook. These lists hold plain pointers, so teardown runs OnDisable and OnDestroy
 * first, then takes the object out of them, and frees it last. Component hooks go through Guarded,
 * which logs what they throw.
 */
#include "engine/scene/World.h"

#include "engine/base/Log.h"
#include "engine/base/RecoverableError.h"
#include "engine/scene/Component.h"
#include "engine/scene/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <unordered_set>

namespace engine {

namespace {
// " of Name (Type)" for a component's callback, so a log line names the object at fault.
std::string Of(const Component* c) {
    if (!c) return {};
    return " of " + c->gameObject().Name() + " (" + c->TypeName() + ")";
}

// The loop boundary: nothing escaping a hook ends the game. An operation that met a recoverable
// error is run again, so it completes with the cleared values instead of stopping half way.
template <typename F>
inline void Guarded(const char* where, const Component* c, F&& f) {
    // Only a RecoverableError goes round again, and f starts from its beginning, so work done
    // before the throw is repeated. After MaxRecoveries + 1 failed tries the call is given up,
    // each failure logged.
    for (int attempt = 0; attempt <= MaxRecoveries; ++attempt) {
        try {
            f();
            return;
        } catch (const RecoverableError& e) {
            Log::Error("Exception in {}{}: {}", where, Of(c), e.what());
        } catch (const std::exception& e) {
            Log::Error("Exception in {}{}: {}", where, Of(c), e.what());
            return;
        } catch (...) {
            Log::Error("Unknown exception in {}{}", where, Of(c));
            return;
        }
    }
}
template <typename F>
inline void Guarded(const char* where, F&& f) {
    Guarded(where, nullptr, std::forward<F>(f));
}
}  // namespace

void World::Guard(const char* where, const std::function<void()>& f) { Guarded(where, f); }
void World::Guard(const char* where, const Component& component, const std::function<void()>& f) {
    Guarded(where, &component, f);
}

World::World() : _clock(&_systemClock), _scenes(std::make_unique<SceneManager>(*this)) {}

World::~World() {
    // Subscribers hear of the end while the objects still exist. The pass limit below keeps a hook
    // that creates an object each time from holding up the shutdown for ever.
    Guarded("Destroying", [&] { Destroying.Invoke(); });
    // Every tree goes while the world and its systems exist; a hook may create objects, so repeat.
    for (int pass = 0; pass < 8 && !_objects.empty(); ++pass) DestroyTrees(RootObjects());
    _routines.StopAll();
}

std::vector<GameObject*> World::RootObjects() const {
    std::vector<GameObject*> out;
    for (auto& o : _objects)
        if (!o->transform().Parent() && !o->IsDestroyed()) out.push_back(o.get());
    return out;
}

bool World::IsDestroyedObject(const GameObject& o) { return o.IsDestroyed(); }

// The pointer is looked up as a key before it is dereferenced, so one to a freed object is only
// compared, not read through.
bool World::IsAlive(const GameObject* object) const { return object && _index.count(object) && !object->IsDestroyed(); }

GameObject& World::CreateObject(std::string name, Transform* parent, Scene* scene) {
    // An explicit scene wins, then the parent's, then the active one; with none of these an
    // "Untitled" scene is made and becomes active.
    if (!scene) scene = parent ? parent->gameObject().GetScene() : _scenes->ActiveScene();
    if (!scene) scene = &_scenes->CreateScene("Untitled");
    auto obj = std::make_unique<GameObject>(*this, scene, std::move(name));
    GameObject& ref = *obj;
    // Both records must equal the position that push_back gives the object below; Free and the
    // order in OfType rely on them.
    ref._slot = _objects.size();
    _index[&ref] = _objects.size();
    std::uint32_t slot;
    if (!_freeSlots.empty()) {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    Slot& entry = _slots[slot];
    entry.object = &ref;
    // Raised here and again in Free: an object at generation 5 leaves the slot at 6 and the next
    // one gets 7, so an old handle with 5 matches neither.
    if (++entry.generation == 0) entry.generation = 1;  // 0 stays "no object"
    ref._handle = {slot, entry.generation};
    StructureChanged();
    _objects.push_back(std::move(obj));
    if (parent) ref.transform().SetParent(parent, false);
    return ref;
}

GameObject& World::Instantiate(const std::string& name, const ObjectBuilder& builder, Transform* parent, Container* container,
                               Scene* scene) {
    // A builder may call Instantiate itself. Inner calls return before the passes below, and their
    // container argument goes unused; the outermost call wakes, injects and enables what hangs
    // under its own root, with its own container.
    ++_buildDepth;
    GameObject* root = nullptr;
    try {
        root = &CreateObject(name, parent, scene);
        if (builder) builder(*root);
    } catch (...) {
        // The depth drops before the teardown, so an Instantiate made by one of its hooks sees the
        // right level.
        --_buildDepth;
        if (root) DestroyImmediate(*root);
        throw;
    }
    if (--_buildDepth > 0) return *root;  // the outermost Instantiate finishes the whole tree

    // Awake, then injection, then enable, each over the whole tree in order.
    std::vector<Component*> comps;
    std::function<void(GameObject&)> collect = [&](GameObject& o) {
        for (auto& c : o.Components()) comps.push_back(c.get());
        for (Transform* t : o.transform().Children()) collect(t->gameObject());
    };
    collect(*root);
    // Flags are tested again in each pass, because an earlier component's hook may have destroyed
    // or switched off a later one. An inactive object misses Awake and OnEnable here but is still
    // injected. Awake runs before injection, so it cannot count on injected values.
    for (Component* c : comps)
        if (!c->_awoken && !c->_destroyed && c->gameObject().ActiveInHierarchy()) {
            c->_awoken = true;
            Guarded("Awake", c, [c] { c->Awake(); });
        }
    if (container)
        for (Component* c : comps)
            if (!c->_destroyed) Guarded("Inject", c, [&] { container->Inject(*c); });
    for (Component* c : comps)
        if (!c->_destroyed && c->_enabled && !c->_enabledCalled && c->gameObject().ActiveInHierarchy()) ComponentEnabled(*c);
    return *root;
}

void World::Register(Component& c) {
    // Serials only grow, so comparing them gives the order of registration, which the hook lists
    // and OfType use.
    c._serial = _nextSerial++;
    // The object is built by now, so the dynamic type is the component's own.
    auto [it, added] = _bucketOf.try_emplace(std::type_index(typeid(c)), static_cast<std::uint32_t>(_buckets.size()));
    if (added) _buckets.emplace_back();
    TypeBucket& bucket = _buckets[it->second];
    c._bucket = it->second;
    c._bucketSlot = bucket.items.size();
    bucket.items.push_back(&c);
}

void World::Unregister(Component& c) {
    UnlistHooks(c);
    if (c._bucket < _buckets.size()) {
        TypeBucket& bucket = _buckets[c._bucket];
        if (c._bucketSlot < bucket.items.size() && bucket.items[c._bucketSlot] == &c) {
            // Erasing would shift the _bucketSlot of the members behind it, so the place stays
            // null until ProcessDestroys closes the holes.
            bucket.items[c._bucketSlot] = nullptr;
            bucket.holes = true;
            _compactBuckets = true;
        }
    }
}

std::vector<Component*> World::OfType(std::type_index query, bool (*isA)(const Component&), bool first) const {
    TypeQuery& q = _queries[query];
    // Each query remembers how many buckets it has taken in. With seen at 3 and 5 buckets, only 3
    // and 4 join the undecided ones, so a repeated query does not test settled types again.
    for (; q.seen < _buckets.size(); ++q.seen) q.undecided.push_back(static_cast<std::uint32_t>(q.seen));
    // A concrete type is decided on any live member; a bucket still empty waits for one.
    std::erase_if(q.undecided, [&](std::uint32_t b) {
        for (Component* c : _buckets[b].items)
            if (c) {
                if (isA(*c)) q.matched.push_back(b);
                return true;
            }
        return false;
    });
    auto live = [](const Component* c) { return c && !c->_destroyed && !c->_gameObject->_destroyed; };
    auto before = [](const Component* a, const Component* b) {
        // _slot is the place in the owner list. Free moves the last object into a gap, so even a
        // single bucket can fall out of this order and needs the sort check below.
        const std::size_t sa = a->_gameObject->_slot, sb = b->_gameObject->_slot;
        return sa != sb ? sa < sb : a->_serial < b->_serial;
    };
    std::vector<Component*> out;
    // Finds the smallest by the same order, without building and sorting the whole list.
    if (first) {
        Component* best = nullptr;
        for (std::uint32_t b : q.matched)
            for (Component* c : _buckets[b].items)
                if (live(c) && (!best || before(c, best))) best = c;
        if (best) out.push_back(best);
        return out;
    }
    for (std::uint32_t b : q.matched)
        for (Component* c : _buckets[b].items)
            if (live(c)) out.push_back(c);
    // The object order, and an object's first component of the type only.
    if (q.matched.size() > 1 || !std::is_sorted(out.begin(), out.end(), before)) std::sort(out.begin(), out.end(), before);
    // unique drops only neighbours; the order puts an object's components side by side, lowest
    // serial first, so that one stays.
    out.erase(std::unique(out.begin(), out.end(),
                          [](const Component* a, const Component* b) { return a->_gameObject == b->_gameObject; }),
              out.end());
    return out;
}

void World::QueueStart(Component& c) {
    if (!c._started) _pendingStart.push_back(&c);
}

namespace {
constexpr std::uint8_t kHookBits[3] = {HookFixedUpdate, HookUpdate, HookLateUpdate};
}

void World::ListHooks(Component& c) {
    // Tried after OnEnable and again after Start, as both must have happened. On the first
    // enabling the component has not started, so RunStarts lists it; when it is enabled again
    // later, it is listed at once.
    if (c._listed || !c._started || !c._enabledCalled || c._destroyed) return;
    c._listed = true;
    for (std::size_t k = 0; k < _hookLists.size(); ++k) {
        if (!(c._hooks & kHookBits[k])) continue;
        HookList& list = _hookLists[k];
        auto at = std::lower_bound(list.items.begin(), list.items.end(), c._serial,
                                   [](const HookEntry& e, std::uint64_t serial) { return e.serial < serial; });
        const auto index = static_cast<std::size_t>(at - list.items.begin());
        list.items.insert(at, {c._serial, &c});
        // With the cursor at 4, an insert at 2 moves the running component to 5 and the cursor
        // follows, so it is not called twice. The new one waits for the next walk; an insert after
        // the cursor is still reached in this one.
        if (list.walking && index <= list.cursor) ++list.cursor;  // the walk stays on its component
    }
}

void World::UnlistHooks(Component& c) {
    if (!c._listed) return;
    c._listed = false;
    for (std::size_t k = 0; k < _hookLists.size(); ++k) {
        if (!(c._hooks & kHookBits[k])) continue;
        HookList& list = _hookLists[k];
        auto at = std::lower_bound(list.items.begin(), list.items.end(), c._serial,
                                   [](const HookEntry& e, std::uint64_t serial) { return e.serial < serial; });
        if (at == list.items.end() || at->component != &c) continue;
        // Erasing during a walk would shift the items under the cursor. The emptied entry keeps
        // its serial, so the binary search still works. If the component is listed again,
        // lower_bound puts the new entry before the empty one and so finds the live one first.
        if (list.walking) {
            at->component = nullptr;
            list.holes = true;
        } else {
            list.items.erase(at);
        }
    }
}

void World::CallHook(std::size_t index, const char* what, void (Component::*hook)()) {
    HookList& list = _hookLists[index];
    list.walking = true;
    // The size is read again at each step, as a hook may add entries while the walk runs.
    for (list.cursor = 0; list.cursor < list.items.size(); ++list.cursor)
        if (Component* c = list.items[list.cursor].component) Guarded(what, c, [c, hook] { (c->*hook)(); });
    list.walking = false;
    if (list.holes) {
        std::erase_if(list.items, [](const HookEntry& e) { return e.component == nullptr; });
        list.holes = false;
    }
}

void World::ComponentEnabled(Component& c) {
    // Set before the hook: if OnEnable disables the component, ComponentDisabled clears the flag,
    // ListHooks then declines, and RunStarts skips the queued entry unless it has been enabled
    // since.
    c._enabledCalled = true;
    Guarded("OnEnable", &c, [&] { c.OnEnable(); });
    QueueStart(c);
    ListHooks(c);
}

void World::ComponentDisabled(Component& c) {
    c._enabledCalled = false;
    UnlistHooks(c);
    _routines.StopAllOf(&c);
    Guarded("OnDisable", &c, [&] { c.OnDisable(); });
}

void World::Destroy(GameObject& object, float delaySeconds) {
    // Nothing is freed here; the object waits for ProcessDestroys at the end of the frame.
    // Queueing it twice does no harm, as DestroyTrees passes over an object already marked. A zero
    // or negative delay counts as none.
    if (object._destroyed) return;
    if (delaySeconds > 0)
        _delayedDestroy.push_back({&object, delaySeconds});
    else
        _pendingDestroy.push_back(&object);
}

void World::DontDestroyOnLoad(GameObject& object) {
    // Starts from the root, since UnloadAll chooses by the root's scene: a child moved alone would
    // still go with its tree.
    GameObject* root = &object.transform().Root()->gameObject();
    std::function<void(GameObject&)> move = [&](GameObject& o) {
        o._scene = &_scenes->PersistentScene();
        for (Transform* t : o.transform().Children()) move(t->gameObject());
    };
    move(*root);
}

void World::DestroyImmediate(GameObject& object) { DestroyNow(object); }

void World::DestroyNow(GameObject& o) { DestroyTrees({&o}); }

void World::DestroyTrees(const std::vector<GameObject*>& roots) {
    // The whole forest, parents before children; marking it first makes every Destroy request on
    // it from a hook below a no-op.
    std::vector<GameObject*> tree;
    std::function<void(GameObject&)> collect = [&](GameObject& g) {
        if (g._destroyed || !_index.count(&g)) return;
        g._destroyed = true;
        tree.push_back(&g);
        for (Transform* t : g.transform().Children()) collect(t->gameObject());
    };
    for (GameObject* o : roots)
        if (o) collect(*o);
    if (tree.empty()) return;
    // 1. OnDisable, 2. OnDestroy, each over the tree in order, while every component lives.
    auto hooks = [&](std::size_t from, std::size_t to) {
        // Gathered before the hooks run, because a hook may add to an object's component list
        // while it would be iterated.
        std::vector<Component*> comps;
        for (std::size_t i = from; i < to; ++i)
            for (auto& c : tree[i]->_components)
                if (!c->_destroyed) comps.push_back(c.get());
        for (Component* c : comps) {
            _routines.StopAllOf(c);
            if (c->_enabledCalled) ComponentDisabled(*c);
        }
        for (Component* c : comps) {
            // Stopped again, because an OnDisable above may have started a routine.
            _routines.StopAllOf(c);
            Guarded("OnDestroy", c, [&] { c->OnDestroy(); });
        }
    };
    // Works in rounds: with 3 objects and one more parented under them by a hook, the first round
    // covers 0 to 3, the next 3 to 4, and finding nothing new ends it.
    for (std::size_t from = 0; from < tree.size();) {
        const std::size_t to = tree.size();
        hooks(from, to);
        // A hook may have parented new objects under the tree: they go the same way before the free.
        for (std::size_t i = 0; i < to; ++i)
            for (Transform* t : std::vector<Transform*>(tree[i]->transform().Children())) collect(t->gameObject());
        from = to;
    }
    // 3. Free, children before parents, so no transform ever points at a freed one.
    for (GameObject* g : tree)
        for (auto& c : g->_components) {
            c->_destroyed = true;
            _routines.StopAllOf(c.get());
            Unregister(*c);
        }
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) Free(**it);
}

void World::Free(GameObject& o) {
    // Children freed earlier have detached themselves. One still attached becomes a root, so it
    // keeps no pointer to this transform.
    for (Transform* child : std::vector<Transform*>(o.transform().Children())) {
        child->DetachFromParent();
        child->gameObject().RefreshActiveInHierarchy();
    }
    o.transform().DetachFromParent();
    // The queues hold plain pointers, so they are purged while the components still exist: the
    // tests read gameObject().
    for (auto& p : _pendingStart)
        if (p && &p->gameObject() == &o) p = nullptr;
    std::erase(_pendingStart, nullptr);
    std::erase(_pendingDestroy, &o);
    std::erase_if(_delayedDestroy, [&](const DelayedDestroy& d) { return d.object == &o; });
    std::erase_if(_pendingComponentDestroy, [&](Component* c) { return &c->gameObject() == &o; });
    // Swap-remove from the owner list; the object dies with `doomed`.
    StructureChanged();
    std::size_t i = _index[&o];
    _index.erase(&o);
    if (o._handle.slot < _slots.size() && _slots[o._handle.slot].object == &o) {
        Slot& entry = _slots[o._handle.slot];
        entry.object = nullptr;
        if (++entry.generation == 0) entry.generation = 1;  // every handle to it fails from now on
        _freeSlots.push_back(o._handle.slot);
    }
    // The object dies at the end of the function, when the tables agree again. Removing index 1 of
    // 4 moves the last object from 3 to 1, and its _slot and _index entry follow.
    std::unique_ptr<GameObject> doomed = std::move(_objects[i]);
    if (i != _objects.size() - 1) {
        _objects[i] = std::move(_objects.back());
        _objects[i]->_slot = i;
        _index[_objects[i].get()] = i;
    }
    _objects.pop_back();
}

// Only an object active in the hierarchy counts here; FindAllWithTag and FindByName also return
// inactive ones.
GameObject* World::FindWithTag(const std::string& tag) const {
    for (auto& o : _objects)
        if (!o->_destroyed && o->Tag() == tag && o->ActiveInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> World::FindAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    for (auto& o : _objects)
        if (!o->_destroyed && o->Tag() == tag) out.push_back(o.get());
    return out;
}

GameObject* World::FindByName(const std::string& name) const {
    for (auto& o : _objects)
        if (!o->_destroyed && o->Name() == name) return o.get();
    return nullptr;
}

EventToken World::AddHook(LoopPhase phase, std::function<void()> hook) {
    return AddHook(phase, std::move(hook), DefaultGroup(phase));
}

EventToken World::AddHook(LoopPhase phase, std::function<void()> hook, ProfileGroup group) {
    EventToken t = _nextHook++;
    _hooks[static_cast<int>(phase)].push_back({t, std::move(hook), true, group});
    return t;
}

ProfileGroup World::DefaultGroup(LoopPhase phase) {
    switch (phase) {
        case LoopPhase::FixedPhysics:
        case LoopPhase::FixedEvents:
            return ProfileGroup::Physics;
        case LoopPhase::FixedLate:
        case LoopPhase::Update:
        case LoopPhase::Tweens:
        case LoopPhase::Late:
            return ProfileGroup::GameLogic;
        case LoopPhase::UI:
            return ProfileGroup::UI;
        // Besides the render scene's pass (which times its own parts) the mixer's step is the
        // one hook of this phase.
        case LoopPhase::Render:
            return ProfileGroup::Audio;
        default:
            return ProfileGroup::Other;
    }
}

ScopedConnection World::ConnectHook(LoopPhase phase, std::function<void()> hook) {
    return ScopedConnection(_hookLifeline, AddHook(phase, std::move(hook)));
}

// Only marks the hook, since RunHooks may be walking its list; the cleanup at the end of that
// phase's run drops it.
void World::RemoveHook(EventToken token) {
    for (auto& list : _hooks)
        for (auto& h : list)
            if (h.token == token) h.alive = false;
}

void World::RunHooks(LoopPhase p) {
    auto& list = _hooks[static_cast<int>(p)];
    // Fixed up front, so a hook added during the pass first runs in the next one. The callable is
    // copied below, so it stays whole if the hook changes the list.
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!list[i].alive) continue;
        auto fn = list[i].fn;
        ProfileScope scope(_profiler, list[i].group);
        Guarded("loop hook", fn);
    }
    std::erase_if(list, [](const Hook& h) { return !h.alive; });
}

void World::RunStarts() {
    // A Start may enable further components; they land in _pendingStart and get another round of
    // this same call. A disabled component drops out of the queue, and ComponentEnabled queues it
    // again.
    while (!_pendingStart.empty()) {
        auto batch = std::move(_pendingStart);
        _pendingStart.clear();
        for (Component* c : batch) {
            if (!c || c->_started || c->_destroyed || !c->IsActiveAndEnabled()) continue;
            // Set before the call, so a Start that switches its component off and on again does
            // not queue it a second time.
            c->_started = true;
            Guarded("Start", c, [c] { c->Start(); });
            ListHooks(*c);
        }
    }
}

void World::InterpolateWhenDrawn(Transform& t, bool on) {
    // FixedStep reads through these pointers, so an entry must be removed before its transform is
    // freed. Turning it on twice keeps the recorded poses.
    if (on)
        _stepPoses.try_emplace(&t);
    else
        _stepPoses.erase(&t);
}

bool World::DrawnDelta(const Transform& t, Mat4& delta) const {
    if (_stepPoses.empty()) return false;
    // The nearest recorded transform, this one or an ancestor, decides, so everything under it
    // shifts alike.
    for (const Transform* at = &t; at; at = at->Parent()) {
        auto it = _stepPoses.find(at);
        if (it == _stepPoses.end()) continue;
        const StepPose& p = it->second;
        // Moved outside the fixed step (a teleport, game code): drawn where it is.
        if (!p.stepped || at->Position() != p.position || at->Rotation() != p.rotation) return false;
        // Going from x 0 to x 1 without turning, a fraction of 0.25 draws at 0.25, so delta shifts
        // by -0.75. It is meant to go in front of the present world matrix, which already holds
        // the scale.
        const float a = _stepFraction;
        const Mat4 blended = glm::translate(Mat4(1.0f), glm::mix(p.prevPosition, p.position, a)) *
                             glm::mat4_cast(glm::slerp(p.prevRotation, p.rotation, a));
        const Mat4 now = glm::translate(Mat4(1.0f), p.position) * glm::mat4_cast(p.rotation);
        delta = blended * glm::inverse(now);
        return true;
    }
    return false;
}

void World::FixedStep() {
    // Poses are taken before and after the whole step, so movement by physics, FixedUpdate and the
    // late hooks is blended together.
    for (auto& [t, p] : _stepPoses) {
        p.prevPosition = t->Position();
        p.prevRotation = t->Rotation();
    }
    _time.inFixedStep = true;
    // Code in the step reads the step length as deltaTime; Frame sets the frame's own value after
    // the last step.
    _time.deltaTime = _time.fixedDeltaTime;
    RunHooks(LoopPhase::FixedPhysics);
    RunHooks(LoopPhase::FixedEvents);
    {
        ProfileScope scope(_profiler, ProfileGroup::GameLogic);
        CallHook(0, "FixedUpdate", &Component::FixedUpdate);
        Guarded("fixed routines", [&] { _routines.AfterFixedStep(); });
    }
    RunHooks(LoopPhase::FixedLate);
    _time.inFixedStep = false;
    for (auto& [t, p] : _stepPoses) {
        p.position = t->Position();
        p.rotation = t->Rotation();
        p.stepped = true;
    }
}

void World::Frame(double realDelta) {
    if (realDelta < 0) realDelta = 0;
    // Long frames are cut before scaling: with a limit of 0.1 and a time scale of 0.5, a real 0.3
    // s gives 0.05, while the unscaled values keep the full 0.3.
    float scaled = static_cast<float>(std::min<double>(realDelta, _maxDelta)) * _time.timeScale;
    _time.unscaledDeltaTime = static_cast<float>(realDelta);
    _time.unscaledTime += realDelta;
    _time.realtimeSinceStartup = _time.unscaledTime;

    ProfileScope frameScope(_profiler, ProfileGroup::Other);
    {
        ProfileScope scope(_profiler, ProfileGroup::GameLogic);
        // Comes before the steps, so a component enabled during the last frame gets Start ahead of
        // its first FixedUpdate.
        RunStarts();
    }

    _accumulator += scaled;
    int steps = 0;
    // With steps of 0.02 and nothing saved up, a frame of 0.05 runs two and leaves 0.01, half a
    // step, for _stepFraction. The small tolerance still counts a sum that rounding left just
    // short. A time scale of 0 runs none, even with a full step saved up.
    while (_time.timeScale > 0 && _accumulator >= _time.fixedDeltaTime - 1e-7 && steps < _maxStepsPerFrame) {
        _accumulator -= _time.fixedDeltaTime;
        _time.frameDeltaTime = scaled;
        FixedStep();
        ++steps;
    }
    // At the step limit the debt is cut to one step at most, so a slow frame does not load the
    // following ones with ever more steps.
    if (steps == _maxStepsPerFrame) _accumulator = std::min<double>(_accumulator, _time.fixedDeltaTime);
    // The clamp covers an accumulator that the tolerance above left slightly below zero.
    _stepFraction =
        _time.fixedDeltaTime > 0 ? static_cast<float>(std::clamp(_accumulator / _time.fixedDeltaTime, 0.0, 1.0)) : 0.0f;

    _time.deltaTime = scaled;
    _time.frameDeltaTime = scaled;
    _time.time += scaled;
    _time.timeSinceLevelLoad += scaled;

    {
        ProfileScope scope(_profiler, ProfileGroup::GameLogic);
        CallHook(1, "Update", &Component::Update);
        RunHooks(LoopPhase::Update);
        Guarded("routines", [&] { _routines.Tick(scaled, realDelta); });
        RunHooks(LoopPhase::Tweens);
        CallHook(2, "LateUpdate", &Component::LateUpdate);
        RunHooks(LoopPhase::Late);
    }
    RunHooks(LoopPhase::UI);
    RunHooks(LoopPhase::Render);
    RunHooks(LoopPhase::EndOfFrame);
    // Objects queued by Destroy during the frame last through its drawing. Scene loads come after,
    // outside the hook walks, because they tear down whole trees.
    ProcessDestroys();
    _scenes->ProcessPending();
    ++_time.frameCount;
}

void World::RunFrames(int n, double delta) {
    for (int i = 0; i < n; ++i) Frame(delta);
}

void World::ProcessDestroys() {
    // deltaTime holds the scaled frame time here, so delays stand still at a time scale of 0. A
    // delay of 0.05 at 0.02 a frame goes 0.03, 0.01, -0.01 and ends on the third pass.
    for (auto& d : _delayedDestroy) {
        d.remaining -= _time.deltaTime;
        if (d.remaining <= 0) _pendingDestroy.push_back(d.object);
    }
    std::erase_if(_delayedDestroy, [](const DelayedDestroy& d) { return d.remaining <= 0; });

    // One at a time: a hook below may free objects, and with them their queued components.
    while (!_pendingComponentDestroy.empty()) {
        Component* c = _pendingComponentDestroy.front();
        _pendingComponentDestroy.erase(_pendingComponentDestroy.begin());
        if (c->_destroyed || c->_gameObject->_destroyed) continue;  // its whole tree is going
        if (c->_enabledCalled) ComponentDisabled(*c);
        _routines.StopAllOf(c);
        c->_destroyed = true;
        Guarded("OnDestroy", c, [c] { c->OnDestroy(); });
        Unregister(*c);
        if (c->ReceivesVisibility()) --c->_gameObject->_visibilityListeners;
        auto& list = c->_gameObject->_components;
        // Must come before the erase below, which frees the component. An emptied entry is enough,
        // as RunStarts skips it.
        for (auto& p : _pendingStart)
            if (p == c) p = nullptr;
        std::erase_if(list, [c](const std::unique_ptr<Component>& u) { return u.get() == c; });
        StructureChanged();
    }
    // Hooks run by the teardown may queue more objects, so this repeats until none is left.
    while (!_pendingDestroy.empty()) {
        auto batch = std::move(_pendingDestroy);
        _pendingDestroy.clear();
        // One teardown for the batch; an object whose ancestor is also going goes with that tree.
        std::erase_if(batch, [&](GameObject* o) { return !_index.count(o); });
        std::unordered_set<const GameObject*> doomed(batch.begin(), batch.end());
        // If a parent and its child are both queued, the child is dropped here, so the hooks still
        // run parents first whatever the order of the requests.
        std::erase_if(batch, [&](GameObject* o) {
            for (Transform* t = o->transform().Parent(); t; t = t->Parent())
                if (doomed.count(&t->gameObject())) return true;
            return false;
        });
        DestroyTrees(batch);
    }
    // Closing the holes changes positions, so the _bucketSlot of each survivor is rewritten: in a,
    // null, c the last moves from 2 to 1.
    if (_compactBuckets) {
        for (TypeBucket& bucket : _buckets) {
            if (!bucket.holes) continue;
            std::erase(bucket.items, nullptr);
            for (std::size_t i = 0; i < bucket.items.size(); ++i) bucket.items[i]->_bucketSlot = i;
            bucket.holes = false;
        }
        _compactBuckets = false;
    }
}

}  // namespace engine
