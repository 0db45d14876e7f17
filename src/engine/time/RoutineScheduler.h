#pragma once
// RoutineScheduler: owns started routines and resumes them when their waits are over.
#include "engine/time/Routine.h"

#include <memory>
#include <vector>

namespace engine {

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine at once up to its first wait.
    RoutineHandle Start(Routine routine, Component* owner);
    void Stop(std::uint64_t id);
    void StopAllOf(const Component* owner);
    void StopAll();

    // Frame pass: timed waits advance by the given deltas.
    void Tick(double scaledDt, double unscaledDt);
    // Resumes routines waiting for a fixed step.
    void AfterFixedStep();
    std::size_t Count() const;

private:
    void Resume(RoutineTask& t);
    void Sweep();
    std::vector<std::unique_ptr<RoutineTask>> _tasks;
    std::uint64_t _nextId = 1;
    int _ticking = 0;
};

}  // namespace engine
