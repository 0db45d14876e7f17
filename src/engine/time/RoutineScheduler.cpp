/*
 * Owns coroutine frames and moves each one forward when its wait is over. Start wraps a routine in
 * a heap-allocated task and runs it to its first wait; afterwards Tick and AfterFixedStep look at
 * the task's wait kind and hand the due ones to Resume. Stopping just sets flags, and Sweep later
 * destroys the frames of finished or stopped tasks. The _ticking depth holds sweeping back until
 * the outermost pass ends, so indices and task references stay valid while routines start or stop
 * others.
 */
#include "engine/time/RoutineScheduler.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    StopAll();
    Sweep();
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
    if (!routine.Valid()) return {};
    // Ownership of the frame passes to the task here; from now on Sweep destroys it.
    auto h = routine.Release();
    auto task = std::make_unique<RoutineTask>();
    task->id = _nextId++;
    task->owner = owner;
    task->root = h;
    task->leaf = h;
    task->alive = std::make_shared<bool>(true);
    h.promise().task = task.get();
    RoutineTask& t = *task;
    // Built before Resume because a routine that finishes at once is swept below, leaving t
    // dangling. The handle shares the alive flag, so it outlives the task.
    RoutineHandle handle(t.id, t.alive);
    _tasks.push_back(std::move(task));
    Resume(t);
    if (_ticking == 0) Sweep();
    return handle;
}

void RoutineScheduler::Resume(RoutineTask& t) {
    if (t.stopped || t.done) return;
    t.wait = RoutineWait::None;
    t.running = true;
    // The innermost nested routine continues, not the root.
    t.leaf.resume();
    t.running = false;
    // Overshoot is kept just for a following timed wait; any other wait drops it.
    if (t.wait != RoutineWait::GameSeconds && t.wait != RoutineWait::RealSeconds) t.carry = 0;
    if (t.error) {
        try {
            std::rethrow_exception(t.error);
        } catch (const std::exception& e) {
            Log::Error("Routine failed: {}", e.what());
        } catch (...) {
            Log::Error("Routine failed with an unknown error");
        }
        t.error = nullptr;
        t.stopped = true;
    }
    if (t.done || t.stopped) *t.alive = false;
}

void RoutineScheduler::Stop(std::uint64_t id) {
    for (auto& t : _tasks)
        if (t->id == id) {
            t->stopped = true;
            *t->alive = false;
        }
    if (_ticking == 0) Sweep();
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    for (auto& t : _tasks)
        if (t->owner == owner) {
            t->stopped = true;
            *t->alive = false;
        }
    if (_ticking == 0) Sweep();
}

void RoutineScheduler::StopAll() {
    for (auto& t : _tasks) {
        t->stopped = true;
        *t->alive = false;
    }
}

void RoutineScheduler::Sweep() {
    // A frame may only be destroyed while no routine is executing; nested frames are
    // owned by their parent's locals, so destroying the root frees the whole chain.
    std::erase_if(_tasks, [](const std::unique_ptr<RoutineTask>& t) {
        // A routine may stop itself or start another outside a pass, which sweeps while its own
        // frame is still executing.
        if (t->running || !(t->done || t->stopped)) return false;
        if (t->root) t->root.destroy();
        return true;
    });
}

void RoutineScheduler::Tick(double scaledDt, double unscaledDt) {
    ++_ticking;
    // Only routines present at the start of the pass run in it; new ones already ran once.
    const std::size_t count = _tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Looked up by index each time, since a resumed routine may call Start and reallocate the
        // vector.
        RoutineTask& t = *_tasks[i];
        if (t.done || t.stopped) continue;
        switch (t.wait) {
            case RoutineWait::None:
            case RoutineWait::NextFrame:
                Resume(t);
                break;
            case RoutineWait::GameSeconds:
                t.remaining -= scaledDt;
                if (t.remaining <= 0) {
                    // With 0.010 s remaining and a step of 0.016 s, remaining becomes -0.006 and
                    // carry 0.006.
                    t.carry = -t.remaining;
                    Resume(t);
                }
                break;
            case RoutineWait::RealSeconds:
                t.remaining -= unscaledDt;
                if (t.remaining <= 0) {
                    t.carry = -t.remaining;
                    Resume(t);
                }
                break;
            case RoutineWait::Until: {
                bool ready = false;
                try {
                    ready = t.until && t.until();
                } catch (const std::exception& e) {
                    Log::Error("Routine condition failed: {}", e.what());
                    t.stopped = true;
                    *t.alive = false;
                }
                if (ready) {
                    // Cleared before resuming, as the routine may install its next condition
                    // during Resume.
                    t.until = nullptr;
                    Resume(t);
                }
                break;
            }
            case RoutineWait::FixedStep:
                break;
        }
    }
    --_ticking;
    if (_ticking == 0) Sweep();
}

void RoutineScheduler::AfterFixedStep() {
    ++_ticking;
    const std::size_t count = _tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask& t = *_tasks[i];
        if (!t.done && !t.stopped && t.wait == RoutineWait::FixedStep) Resume(t);
    }
    --_ticking;
    if (_ticking == 0) Sweep();
}

std::size_t RoutineScheduler::Count() const {
    // Stopped tasks awaiting a sweep are left out.
    return static_cast<std::size_t>(std::count_if(_tasks.begin(), _tasks.end(), [](auto& t) { return !t->done && !t->stopped; }));
}

}  // namespace engine
