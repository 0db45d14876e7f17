#pragma once
// Routine: a C++20 coroutine run by the world's scheduler (wait seconds, a frame, a fixed step,
// a condition; await another Routine to run it nested). Owned by a component or by the world.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;

enum class RoutineWait : std::uint8_t {
    None,         // ready to run this pass
    NextFrame,    // resume at the next frame's routine pass
    GameSeconds,  // scaled time; frozen at time scale 0
    RealSeconds,  // unscaled time
    FixedStep,    // resume after the next fixed step
    Until,        // resume when the predicate holds (polled every frame)
};

// The shared state of one started routine (all its nested frames).
struct RoutineTask {
    std::uint64_t id = 0;
    Component* owner = nullptr;
    std::coroutine_handle<> root;
    std::coroutine_handle<> leaf;  // innermost frame that is suspended
    RoutineWait wait = RoutineWait::None;
    double remaining = 0;  // seconds left for timed waits
    double carry = 0;      // overshoot of the wait that just ended, passed to the next wait
    std::function<bool()> until;
    bool done = false;
    bool stopped = false;
    bool running = false;
    std::exception_ptr error;
    std::shared_ptr<bool> alive;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> parent;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept {
                auto& p = h.promise();
                if (p.parent) {
                    p.task->leaf = p.parent;
                    return p.parent;
                }
                if (p.task) p.task->done = true;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {
            if (task) task->error = std::current_exception();
        }
    };

    Routine() = default;
    explicit Routine(Handle h) : _h(h) {}
    Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (_h) _h.destroy();
            _h = std::exchange(o._h, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (_h) _h.destroy();
    }
    Handle Release() { return std::exchange(_h, {}); }
    bool Valid() const { return static_cast<bool>(_h); }

    // Awaiting a Routine runs it nested inside the caller's task.
    bool await_ready() const noexcept { return !_h || _h.done(); }
    std::coroutine_handle<> await_suspend(Handle caller) {
        auto& p = _h.promise();
        p.task = caller.promise().task;
        p.parent = caller;
        p.task->leaf = _h;
        return _h;
    }
    void await_resume() {}

private:
    Handle _h;
};

// Refers to a started routine; empty or finished handles are harmless to stop.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::uint64_t id, std::weak_ptr<bool> alive) : _id(id), _alive(std::move(alive)) {}
    bool IsRunning() const {
        auto a = _alive.lock();
        return a && *a;
    }
    std::uint64_t Id() const { return _id; }
    explicit operator bool() const { return IsRunning(); }
    void Reset() {
        _id = 0;
        _alive.reset();
    }

private:
    std::uint64_t _id = 0;
    std::weak_ptr<bool> _alive;
};

namespace detail {
template <typename P>
RoutineTask* TaskOf(std::coroutine_handle<P> h) {
    return h.promise().task;
}
}  // namespace detail

// Waits the given game seconds (scaled by the time scale).
struct WaitForSeconds {
    double seconds;
    explicit WaitForSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h) {
        RoutineTask* t = detail::TaskOf(h);
        double rem = seconds - t->carry;
        bool hadCarry = t->carry > 0;
        t->carry = 0;
        // The previous wait already overshot past this one. Only a wait of some length is passed
        // over: one of none (or less) waits a frame, so a loop of them still yields every frame.
        if (rem <= 0 && hadCarry && seconds > 0) {
            t->carry = -rem;
            return false;
        }
        t->wait = RoutineWait::GameSeconds;
        t->remaining = rem;
        return true;
    }
    void await_resume() const noexcept {}
};

// Waits the given real seconds (unaffected by the time scale).
struct WaitForRealSeconds {
    double seconds;
    explicit WaitForRealSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        RoutineTask* t = detail::TaskOf(h);
        t->wait = RoutineWait::RealSeconds;
        t->remaining = seconds - t->carry;
        t->carry = 0;
    }
    void await_resume() const noexcept {}
};

// Waits until the next frame's routine pass.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { detail::TaskOf(h)->wait = RoutineWait::NextFrame; }
    void await_resume() const noexcept {}
};

// Waits until after the next fixed step.
struct WaitForFixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { detail::TaskOf(h)->wait = RoutineWait::FixedStep; }
    void await_resume() const noexcept {}
};

// Waits until the predicate holds (checked once per frame; continues at once when already true).
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h) {
        RoutineTask* t = detail::TaskOf(h);
        t->wait = RoutineWait::Until;
        t->until = std::move(predicate);
    }
    void await_resume() const noexcept {}
};

// Waits while the predicate holds.
inline WaitUntil WaitWhile(std::function<bool()> p) {
    return WaitUntil([p = std::move(p)] { return !p(); });
}

}  // namespace engine
