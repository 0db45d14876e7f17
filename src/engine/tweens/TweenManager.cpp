/*
 * Stores tweens in reusable slots, advances the top-level ones each tick and resolves handles to
 * them through a registry of managers. Setup fills a slot and lists it in _active; Tick walks that
 * list and Step moves one tween, completing it at its end. Ending a tween just sets a flag and
 * _dirty. Compact frees the slots later, when _depth is back to 0, so callbacks may kill or create
 * tweens while a loop is still running.
 */
#include "engine/tweens/TweenManager.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/tweens/SequenceTween.h"

#include <algorithm>
#include <exception>

namespace engine {
namespace {

// Live managers by id, so a handle can outlive its manager (and world) safely. Main thread only.
std::vector<TweenManager*>& Registry() {
    static std::vector<TweenManager*> managers{nullptr};  // id 0 = no manager
    return managers;
}

// A tween that only waits (delayed calls, intervals).
class EmptyTween final : public TweenBase {
protected:
    void Render(float, int) override {}
};

}  // namespace

TweenBase* ResolveTween(const TweenId& id) {
    auto& r = Registry();
    if (id.manager == 0 || id.manager >= r.size() || !r[id.manager]) return nullptr;
    return r[id.manager]->Resolve(id);
}

void KillTween(const TweenId& id, bool complete) {
    auto& r = Registry();
    if (id.manager == 0 || id.manager >= r.size() || !r[id.manager]) return;
    r[id.manager]->KillById(id, complete);
}

TweenManager::TweenManager(World& world) : _world(&world) {
    auto& r = Registry();
    // The id is the manager's index in the registry. Entries are added but not removed, so an id
    // is not handed out twice.
    _managerId = static_cast<std::uint32_t>(r.size());
    r.push_back(this);
    _hook = world.AddHook(LoopPhase::Tweens, [this] {
        const Time& time = _world->GetTime();
        Tick(time.deltaTime, time.unscaledDeltaTime);
    });
}

TweenManager::~TweenManager() {
    // The entry is nulled, not erased: erasing would shift later managers away from their ids. Old
    // handles now resolve to nullptr.
    Registry()[_managerId] = nullptr;
    _world->RemoveHook(_hook);
}

TweenManager& TweenManager::Of(World& world) {
    if (auto* m = world.GetSystem<TweenManager>()) return *m;
    return world.OwnSystem(std::make_unique<TweenManager>(world));
}

void TweenManager::Call(const std::function<void()>& fn, const char* what) {
    if (!fn) return;
    // Catching here keeps a callback's exception away from the handlers in Step, which would drop
    // the tween.
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error("Exception in tween {}: {}", what, e.what());
    } catch (...) {
        Log::Error("Unknown exception in tween {}", what);
    }
}

TweenHandle TweenManager::Setup(std::unique_ptr<TweenBase> tween, float duration, const void* target, const GameObject* owner) {
    tween->duration = duration < 0 ? 0 : duration;
    tween->target = target;
    tween->SetOwner(owner);
    if (_ticking) {
        tween->bornInTick = true;
        // A tween created in an OnComplete starts at the time its predecessor overshot by, and its
        // first step then adds 0.
        if (_carrying) tween->elapsed = _carry;
    }
    std::uint32_t slot;
    if (!_free.empty()) {
        slot = _free.back();
        _free.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    _slots[slot].tween = std::move(tween);
    _active.push_back(slot);
    // The slot's current generation goes into the id, so handles to an earlier tween in a reused
    // slot don't match.
    return TweenHandle(TweenId{_managerId, slot, _slots[slot].generation});
}

TweenHandle TweenManager::DelayedCall(float seconds, std::function<void()> callback, const void* target, bool unscaled) {
    // The wait is the duration of a tween that renders nothing, so the callback runs as its
    // OnComplete.
    TweenHandle h = Setup(std::make_unique<EmptyTween>(), seconds, target, nullptr);
    h.SetUpdate(unscaled).OnComplete(std::move(callback));
    return h;
}

Sequence TweenManager::CreateSequence(const void* target, const GameObject* owner) {
    auto seq = std::make_unique<SequenceTween>();
    seq->manager = this;
    TweenHandle h = Setup(std::move(seq), 0.0f, target, owner);
    return Sequence(h.Id());
}

TweenBase* TweenManager::Resolve(const TweenId& id) const {
    if (id.manager != _managerId || id.slot >= _slots.size()) return nullptr;
    const Slot& s = _slots[id.slot];
    return s.generation == id.generation ? s.tween.get() : nullptr;
}

void TweenManager::Nest(const TweenId& sequence, const TweenId& child) {
    TweenBase* c = Resolve(child);
    if (!c || !Resolve(sequence)) return;
    c->inSequence = true;
    // Clears what Setup may have given a tween created mid-tick, the flag and the carried time,
    // since the sequence now drives its time.
    c->bornInTick = false;
    c->elapsed = 0;
    _slots[sequence.slot].children.push_back(child.slot);
    // Leaving _active takes the child out of Tick, Kill and ActiveCount. Its slot stays in use
    // until Release reaches it through the parent's children.
    std::erase(_active, child.slot);
}

bool TweenManager::OwnerAlive(const TweenBase& t) const { return t.OwnerAlive(*_world); }

void TweenManager::Finish(TweenBase& t, bool complete) {
    if (t.killed || t.completed) return;
    if (complete && &t == _stepping) {
        // Completed from inside its own step: it is already showing this frame's value.
        t.completed = true;
        _dirty = true;
        Call(t.onComplete, "OnComplete");
        return;
    }
    if (complete && OwnerAlive(t)) {
        try {
            if (t.IsEndless()) {
                t.GotoLoopEnd(*this);  // endless tweens have no last loop: end the current one
            } else {
                // Jumping to the full duration still goes through GotoTime, so a tween that hasn't
                // started reads its start value and runs OnStart first.
                t.GotoTime(t.FullDuration(), *this);
            }
        } catch (const std::exception& e) {
            Log::Error("Exception in tween update: {}", e.what());
        }
        // Set before OnComplete runs, so a kill from inside that callback returns at the top of
        // Finish and cannot complete the tween twice.
        t.completed = true;
        _dirty = true;
        Call(t.onComplete, "OnComplete");
        return;
    }
    t.killed = true;
    _dirty = true;
}

void TweenManager::KillById(const TweenId& id, bool complete) {
    TweenBase* t = Resolve(id);
    if (!t) return;
    // A nested tween cannot be completed on its own: its sequence owns its time.
    ++_depth;
    Finish(*t, complete && !t->inSequence);
    // Only the outermost call frees slots; inside a Tick or another Kill, callers up the stack
    // still hold pointers to these tweens.
    if (--_depth == 0 && _dirty) Compact();
}

int TweenManager::Kill(const void* target, bool complete) {
    if (!target) return 0;
    ++_depth;
    int n = 0;
    // Index loop: completion callbacks may start new tweens (appended, not visited).
    const std::size_t count = _active.size();
    // The second bound matters because a callback that nests a tween shortens _active during the
    // loop.
    for (std::size_t i = 0; i < count && i < _active.size(); ++i) {
        TweenBase* t = _slots[_active[i]].tween.get();
        if (t->target != target || t->killed || t->completed) continue;
        Finish(*t, complete);
        ++n;
    }
    if (--_depth == 0 && _dirty) Compact();
    return n;
}

int TweenManager::KillAll(bool complete) {
    ++_depth;
    int n = 0;
    const std::size_t count = _active.size();
    for (std::size_t i = 0; i < count && i < _active.size(); ++i) {
        TweenBase* t = _slots[_active[i]].tween.get();
        if (t->killed || t->completed) continue;
        Finish(*t, complete);
        ++n;
    }
    if (--_depth == 0 && _dirty) Compact();
    return n;
}

bool TweenManager::IsTweening(const void* target) const {
    for (std::uint32_t s : _active) {
        const TweenBase* t = _slots[s].tween.get();
        if (t->target == target && !t->killed && !t->completed) return true;
    }
    return false;
}

int TweenManager::ActiveCount() const {
    int n = 0;
    // Ended tweens stay listed until Compact runs, so the flags have to be checked.
    for (std::uint32_t s : _active) {
        const TweenBase* t = _slots[s].tween.get();
        if (!t->killed && !t->completed) ++n;
    }
    return n;
}

void TweenManager::Step(std::uint32_t slot, double dt) {
    // The tween has its own heap allocation, so this pointer survives callbacks that grow _slots.
    // A Slot reference would not.
    TweenBase* t = _slots[slot].tween.get();
    if (!OwnerAlive(*t)) {
        t->killed = true;
        _dirty = true;
        return;
    }
    bool end = false;
    // Lets Finish recognise a tween completed from its own callbacks and skip a second GotoTime
    // inside the running one.
    _stepping = t;
    try {
        end = t->GotoTime(t->elapsed + dt, *this);
        _stepping = nullptr;
    } catch (const std::exception& e) {
        // A throwing getter or setter would throw every frame: the tween is dropped.
        _stepping = nullptr;
        Log::Error("Exception in tween update: {}", e.what());
        t->killed = true;
        _dirty = true;
        return;
    } catch (...) {
        _stepping = nullptr;
        Log::Error("Unknown exception in tween update");
        t->killed = true;
        _dirty = true;
        return;
    }
    // A callback during the step may already have killed or completed the tween; then OnComplete
    // must not run from here.
    if (!end || t->killed || t->completed) return;
    t->completed = true;
    _dirty = true;
    // Whatever this step overshot the end by is handed to tweens started from OnComplete,
    // so tweens chained through completions never drift.
    const bool wasCarrying = _carrying;
    const double wasCarry = _carry;
    _carrying = true;
    // A tween of 1.0 s at elapsed 1.05 leaves 0.05, which Setup gives as elapsed time to tweens
    // created in the callback below.
    _carry = std::max(0.0, t->elapsed - t->FullDuration());
    Call(t->onComplete, "OnComplete");
    // Restored instead of cleared, so a step nested inside another tween's OnComplete leaves the
    // outer carry intact.
    _carrying = wasCarrying;
    _carry = wasCarry;
}

void TweenManager::Tick(float scaledDelta, float unscaledDelta) {
    const bool outer = !_ticking;
    _ticking = true;
    ++_depth;
    // Index loop: tweens created by callbacks are appended and join this tick without a time step.
    for (std::size_t i = 0; i < _active.size(); ++i) {
        const std::uint32_t slot = _active[i];
        TweenBase* t = _slots[slot].tween.get();
        // Paused tweens are skipped before bornInTick is cleared, so one paused at birth still
        // takes its first step with no time added.
        if (t->killed || t->completed || t->inSequence || !t->playing) continue;
        double dt = t->unscaled ? unscaledDelta : scaledDelta;
        if (t->bornInTick) {
            t->bornInTick = false;
            dt = 0;
        } else if (dt <= 0) {
            if (t->started) continue;  // frozen (time scale 0): nothing changes
            // A tween that hasn't started is still stepped with 0, so one without a delay starts
            // and shows its first value even at time scale 0.
            dt = 0;
        }
        Step(slot, dt);
    }
    if (outer) _ticking = false;
    if (--_depth == 0 && _dirty) Compact();
}

void TweenManager::Release(std::uint32_t slot) {
    Slot& s = _slots[slot];
    // The list is moved out so the slot is empty and reusable before the children are released.
    // The recursion also frees sequences nested in sequences.
    auto children = std::move(s.children);
    s.children.clear();
    s.tween.reset();
    // From here on Resolve rejects ids holding the old generation, even once the slot has a new
    // tween.
    ++s.generation;
    _free.push_back(slot);
    for (std::uint32_t c : children) Release(c);
}

void TweenManager::Compact() {
    _dirty = false;
    // Collect first, release after: the erase must not run tween destructors midway.
    _ended.clear();
    // Keeps the remaining tweens in creation order, which is the order Tick steps them in.
    std::erase_if(_active, [&](std::uint32_t s) {
        const TweenBase* t = _slots[s].tween.get();
        if (t->killed || t->completed) {
            _ended.push_back(s);
            return true;
        }
        return false;
    });
    for (std::uint32_t s : _ended) Release(s);
}

}  // namespace engine
