#pragma once
// TweenHandle: a safe reference to a running tween with the fluent set-up API.
#include "engine/tweens/Tween.h"

#include <cstdint>
#include <functional>

namespace engine {

// Manager, slot and generation: a handle never points at freed memory; once the tween has ended
// (or its manager or world is gone) the handle resolves to nothing and every call is a no-op.
struct TweenId {
    std::uint32_t manager = 0;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    bool operator==(const TweenId&) const = default;
};

// Resolves an id to its live tween (nullptr when it ended); defined by TweenManager.
TweenBase* ResolveTween(const TweenId& id);
void KillTween(const TweenId& id, bool complete);

// The fluent controls shared by tween and sequence handles; each setter returns the handle itself.
template <typename Self>
class TweenControls {
public:
    // Ease of the progress; param1 = back overshoot / elastic amplitude / flash count, param2 = elastic period.
    Self& SetEase(Ease e, float param1 = kEaseDefault, float param2 = kEaseDefault) {
        if (auto* t = Live()) {
            t->ease = e;
            t->easeParam1 = param1;
            t->easeParam2 = param2;
        }
        return Me();
    }
    // loops = -1 plays forever (a zero-length tween still ends at once). The delay runs once, first.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        if (auto* t = Live()) {
            t->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
            t->loopType = type;
        }
        return Me();
    }
    Self& SetDelay(float seconds) {
        if (auto* t = Live()) t->delay = seconds < 0 ? 0 : seconds;
        return Me();
    }
    // true: runs on real time (keeps going at time scale 0); false: game time (the default).
    Self& SetUpdate(bool unscaledTime) {
        if (auto* t = Live()) t->unscaled = unscaledTime;
        return Me();
    }
    // The end value becomes an offset from the value read at start.
    Self& SetRelative(bool relative = true) {
        if (auto* t = Live()) t->relative = relative;
        return Me();
    }
    Self& SetTarget(const void* target) {
        if (auto* t = Live()) t->target = target;
        return Me();
    }
    // The tween stops silently once this object is destroyed (it never writes into freed memory).
    Self& SetOwner(const GameObject* owner) {
        if (auto* t = Live()) t->SetOwner(owner);
        return Me();
    }
    Self& OnStart(std::function<void()> fn) { return SetCallback(&TweenBase::onStart, std::move(fn)); }
    Self& OnUpdate(std::function<void()> fn) { return SetCallback(&TweenBase::onUpdate, std::move(fn)); }
    Self& OnComplete(std::function<void()> fn) { return SetCallback(&TweenBase::onComplete, std::move(fn)); }
    Self& OnStepComplete(std::function<void()> fn) { return SetCallback(&TweenBase::onStepComplete, std::move(fn)); }

    // Stops the tween; with complete=true it first jumps to its end (endless ones: the end of the
    // current loop) and runs its completion callback.
    void Kill(bool complete = false) const { KillTween(_id, complete); }
    void Complete() const { KillTween(_id, true); }
    void Pause() const {
        if (auto* t = Live()) t->playing = false;
    }
    void Play() const {
        if (auto* t = Live()) t->playing = true;
    }

    // Alive: not yet completed nor killed.
    bool IsActive() const { return Live() != nullptr; }
    bool IsPlaying() const {
        auto* t = Live();
        return t && t->playing;
    }
    // Seconds of one loop (without delay); 0 once gone.
    float Duration() const {
        auto* t = Live();
        return t ? t->duration : 0.0f;
    }
    // Own timeline position (delay included); 0 once gone.
    double Elapsed() const {
        auto* t = Live();
        return t ? t->elapsed : 0.0;
    }
    const TweenId& Id() const { return _id; }
    // The live tween, nullptr once it ended.
    TweenBase* Live() const {
        TweenBase* t = ResolveTween(_id);
        return t && !t->killed && !t->completed ? t : nullptr;
    }

protected:
    TweenControls() = default;
    explicit TweenControls(TweenId id) : _id(id) {}
    Self& Me() { return static_cast<Self&>(*this); }
    Self& SetCallback(std::function<void()> TweenBase::*field, std::function<void()> fn) {
        if (auto* t = Live()) t->*field = std::move(fn);
        return Me();
    }

    TweenId _id;
};

// Handle of one tween (of any kind, sequences included). Default-constructed handles are empty.
class TweenHandle : public TweenControls<TweenHandle> {
public:
    TweenHandle() = default;
    explicit TweenHandle(TweenId id) : TweenControls(id) {}
};

}  // namespace engine
