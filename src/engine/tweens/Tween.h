#pragma once
// Tween: one animated value on a timeline (delay, loops, ease); the base every tween kind derives from.
#include "engine/base/Math.h"
#include "engine/scene/ObjectHandle.h"
#include "engine/tweens/Ease.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <utility>

namespace engine {

class GameObject;
class TweenManager;
class World;
class Sequence;

enum class LoopType {
    Restart = 0,      // every loop starts again from the start value
    Yoyo = 1,         // every other loop plays backwards
    Incremental = 2,  // every loop continues from where the previous one ended
};

// Time within one frame that counts as "reached the end" (float frame deltas add up with rounding).
inline constexpr double kTweenEpsilon = 1e-5;

// Base of every tween kind: the timeline maths, the settings and the callbacks.
// Subclasses read their start value in Startup() and show the eased progress in Render().
// Instances are owned by the TweenManager; game code holds a TweenHandle instead.
class TweenBase {
public:
    virtual ~TweenBase() = default;

    // ---- settings (set through the handle before or while it plays) ----
    float duration = 0;
    float delay = 0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    float easeParam1 = kEaseDefault;
    float easeParam2 = kEaseDefault;
    bool unscaled = false;         // real time instead of game time (keeps running at time scale 0)
    bool relative = false;         // the end value is an offset from the start value
    const void* target = nullptr;  // identity for Kill(target)
    ObjectHandle owner;            // when set, the tween is dropped once its object is destroyed
    void SetOwner(const GameObject* object);
    // False once the owner is destroyed (always true without one).
    bool OwnerAlive(const World& world) const;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onStepComplete;  // at the end of every loop

    // ---- state (kept by the manager / the owning sequence) ----
    double elapsed = 0;  // own timeline position, delay included
    bool started = false;
    bool completed = false;
    bool killed = false;
    bool playing = true;
    bool inSequence = false;
    bool bornInTick = false;  // created during the manager's tick: joins it without a time step

    bool IsEndless() const { return loops < 0; }
    // Delay plus every loop; infinity when endless.
    double FullDuration() const {
        if (IsEndless()) return std::numeric_limits<double>::infinity();
        return static_cast<double>(delay) + static_cast<double>(duration) * loops;
    }
    // Shows the state at own time `t` (delay included). Returns true when the end is reached.
    // Callbacks run through TweenManager::Call, so one throwing never stops the others.
    bool GotoTime(double t, TweenManager& manager);
    // Shows the start value (used when a looping sequence rewinds); only once started.
    void RenderStart();
    // Shows the end of the loop it is in (Kill(complete) on endless tweens), starting it if needed.
    void GotoLoopEnd(TweenManager& manager);
    // True when a sequence may still add this (not started, not nested, not killed).
    bool IsFresh() const { return !started && !inSequence && !killed; }

protected:
    // Reads the start value (called once, when the delay is over).
    virtual void Startup() {}
    // Shows eased progress `eased` of loop number `loopIndex` (0-based).
    virtual void Render(float eased, int loopIndex) = 0;
    // Sequences need every crossed loop boundary; plain tweens jump straight to the new time.
    virtual bool NeedsLoopBoundaries() const { return false; }
    virtual void BeginLoop(int /*loopIndex*/, TweenManager& /*manager*/) {}
    // Sequences ease their own time but never extrapolate it.
    virtual bool ClampsEase() const { return false; }

    int _lastLoop = 0;

private:
    float Eased(double legPos, int loopIndex) const;
};

// How a value type is blended, offset and accumulated (Quat blends by slerp and offsets by product).
template <typename T>
struct TweenTraits;

template <>
struct TweenTraits<float> {
    static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
    static float Add(float a, float b) { return a + b; }
    static float Diff(float a, float b) { return b - a; }
    static float Scale(float d, int n) { return d * static_cast<float>(n); }
};
template <>
struct TweenTraits<double> {
    static double Lerp(double a, double b, float t) { return a + (b - a) * t; }
    static double Add(double a, double b) { return a + b; }
    static double Diff(double a, double b) { return b - a; }
    static double Scale(double d, int n) { return d * n; }
};
template <typename V>
struct TweenVecTraits {
    static V Lerp(const V& a, const V& b, float t) { return a + (b - a) * t; }
    static V Add(const V& a, const V& b) { return a + b; }
    static V Diff(const V& a, const V& b) { return b - a; }
    static V Scale(const V& d, int n) { return d * static_cast<float>(n); }
};
template <>
struct TweenTraits<Vec2> : TweenVecTraits<Vec2> {};
template <>
struct TweenTraits<Vec3> : TweenVecTraits<Vec3> {};
template <>
struct TweenTraits<Vec4> : TweenVecTraits<Vec4> {};
template <>
struct TweenTraits<Color> {
    static Color Lerp(const Color& a, const Color& b, float t) { return LerpColor(a, b, t); }
    static Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color Diff(const Color& a, const Color& b) { return {b.r - a.r, b.g - a.g, b.b - a.b, b.a - a.a}; }
    static Color Scale(const Color& d, int n) {
        float k = static_cast<float>(n);
        return {d.r * k, d.g * k, d.b * k, d.a * k};
    }
};
template <>
struct TweenTraits<Quat> {
    static Quat Lerp(const Quat& a, const Quat& b, float t) { return glm::slerp(a, b, t); }
    static Quat Add(const Quat& a, const Quat& b) { return a * b; }
    static Quat Diff(const Quat& a, const Quat& b) { return glm::inverse(a) * b; }
    static Quat Scale(const Quat& d, int n) {
        const float angle = glm::angle(d);
        if (angle < 1e-6f) return Quat(1, 0, 0, 0);
        return glm::angleAxis(angle * static_cast<float>(n), glm::axis(d));
    }
};

// A value of type T driven from its current value (read when the tween starts) to an end value.
template <typename T>
class Tween final : public TweenBase {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    // With no getter the tween starts at `from`.
    Tween(Getter getter, Setter setter, const T& end, const T& from = T{})
        : _getter(std::move(getter)), _setter(std::move(setter)), _endParam(end), _start(from) {}

    const T& StartValue() const { return _start; }
    const T& EndValue() const { return _end; }

protected:
    void Startup() override {
        if (_getter) _start = _getter();
        _end = relative ? TweenTraits<T>::Add(_start, _endParam) : _endParam;
        _loopDelta = TweenTraits<T>::Diff(_start, _end);
    }
    void Render(float eased, int loopIndex) override {
        // The ends are written exactly: blending rounds, and completed tweens must sit on their value.
        T v = eased == 1.0f ? _end : eased == 0.0f ? _start : TweenTraits<T>::Lerp(_start, _end, eased);
        if (loopType == LoopType::Incremental && loopIndex > 0)
            v = TweenTraits<T>::Add(v, TweenTraits<T>::Scale(_loopDelta, loopIndex));
        _setter(v);
    }

private:
    Getter _getter;
    Setter _setter;
    T _endParam;
    T _start;
    T _end{};
    T _loopDelta{};
};

}  // namespace engine
