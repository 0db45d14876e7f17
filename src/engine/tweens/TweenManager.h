#pragma once
// TweenManager: owns and advances a world's tweens and sequences; kill by target or handle.
//
// Usage (any value the caller can read and write):
//   auto& tweens = TweenManager::Of(world);
//   tweens.To([&] { return group.alpha; }, [&](float a) { group.alpha = a; }, 1.0f, 0.2f, &group)
//         .SetEase(Ease::OutQuad).OnComplete([&] { ... });
// The getter is read when the tween starts (after its delay); the value type comes from it
// (float, double, Vec2, Vec3, Vec4, Color, Quat). `target` is the identity Kill(target) matches;
// pass the component or the object being changed. `owner` (optional) is the scene object the
// setter writes into: once it is destroyed the tween stops silently, so a forgotten Kill never
// writes into freed memory. Owners still kill their tweens when disabled: nothing is auto-killed
// on deactivation.
// Transform shortcuts (DOMove, DOScale, DOJump, ...) live in TransformTweens.h.
#include "engine/base/Event.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tween.h"
#include "engine/tweens/TweenHandle.h"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

class World;

class TweenManager {
public:
    // Hooks itself into the world's Tweens phase; the world does not own it (see Of).
    explicit TweenManager(World& world);
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    ~TweenManager();

    // The world's manager, created, registered and owned by the world on first use.
    static TweenManager& Of(World& world);
    World& GetWorld() const { return *_world; }

    // Tweens from the getter's value (read at start) to `end` over `duration` seconds.
    template <typename G, typename S>
    TweenHandle To(G&& getter, S&& setter, const std::decay_t<std::invoke_result_t<G&>>& end, float duration,
                   const void* target = nullptr, const GameObject* owner = nullptr) {
        using T = std::decay_t<std::invoke_result_t<G&>>;
        auto t = std::make_unique<Tween<T>>(typename Tween<T>::Getter(std::forward<G>(getter)),
                                            typename Tween<T>::Setter(std::forward<S>(setter)), end);
        return Setup(std::move(t), duration, target, owner);
    }
    // Tweens from `from` to `to` without reading anything (plain numbers, counters).
    template <typename T, typename S>
    TweenHandle FromTo(S&& setter, const std::type_identity_t<T>& from, const std::type_identity_t<T>& to, float duration,
                       const void* target = nullptr, const GameObject* owner = nullptr) {
        auto t =
            std::make_unique<Tween<T>>(typename Tween<T>::Getter(), typename Tween<T>::Setter(std::forward<S>(setter)), to, from);
        return Setup(std::move(t), duration, target, owner);
    }
    // A callback after `seconds` (game time unless unscaled); a tween of nothing, killable by target.
    TweenHandle DelayedCall(float seconds, std::function<void()> callback, const void* target = nullptr, bool unscaled = false);
    // An empty sequence to build (see Sequence.h).
    Sequence CreateSequence(const void* target = nullptr, const GameObject* owner = nullptr);
    // Takes any tween kind (jump, path, shake... are built this way).
    TweenHandle Add(std::unique_ptr<TweenBase> tween, float duration, const void* target = nullptr,
                    const GameObject* owner = nullptr) {
        return Setup(std::move(tween), duration, target, owner);
    }

    // Stops every running tween and sequence whose target is `target` (tweens nested in a sequence
    // follow their sequence). With complete=true each first jumps to its end and completes.
    // Returns how many were stopped.
    int Kill(const void* target, bool complete = false);
    int KillAll(bool complete = false);
    bool IsTweening(const void* target) const;
    // Running top-level tweens and sequences.
    int ActiveCount() const;

    // One step of every tween: game-time ones by `scaledDelta`, real-time ones by `unscaledDelta`.
    // The world's Tweens hook calls it each frame.
    void Tick(float scaledDelta, float unscaledDelta);

    // Runs a tween callback; an exception is logged as an error and the frame goes on.
    static void Call(const std::function<void()>& fn, const char* what);

    TweenBase* Resolve(const TweenId& id) const;
    void KillById(const TweenId& id, bool complete);
    // Moves a fresh tween under a sequence: it leaves the top level and is freed with the sequence.
    void Nest(const TweenId& sequence, const TweenId& child);

private:
    struct Slot {
        std::unique_ptr<TweenBase> tween;
        std::uint32_t generation = 1;
        std::vector<std::uint32_t> children;  // nested tweens, freed with their sequence
    };

    TweenHandle Setup(std::unique_ptr<TweenBase> tween, float duration, const void* target, const GameObject* owner);
    void Step(std::uint32_t slot, double dt);
    void Finish(TweenBase& t, bool complete);
    void Release(std::uint32_t slot);
    void Compact();
    bool OwnerAlive(const TweenBase& t) const;

    World* _world;
    std::uint32_t _managerId;
    EventToken _hook = 0;
    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _free;
    std::vector<std::uint32_t> _active;    // top-level slots in creation order
    std::vector<std::uint32_t> _ended;     // scratch of Compact, kept to avoid allocating per frame
    const TweenBase* _stepping = nullptr;  // top-level tween inside its own step (re-entrant kills)
    bool _ticking = false;
    int _depth = 0;  // nesting of Tick/Kill calls: tweens are freed only once all have returned
    bool _dirty = false;
    // Leftover of a tween completing this tick; tweens created in its OnComplete start with it.
    bool _carrying = false;
    double _carry = 0;
};

}  // namespace engine
