#pragma once
// DelayedCallback: queue of actions due at UTC times, run from the fixed step when due.
// Wall clock, not game time: the time scale does not stretch delays and background time counts.
#include "core/utils/IDelayedCallbackService.h"
#include "core/utils/PriorityQueue.h"
#include "engine/time/Clock.h"

#include <cstdint>

namespace game {

class DelayedCallback final : public IDelayedCallbackService {
public:
    // One queued action and the UTC time it becomes due.
    class InvokableFunction {
    public:
        InvokableFunction(DelayedCallbackAction action, engine::DateTime invokeTime);
        DelayedCallbackAction Action;
        engine::DateTime InvokeTime;

        int CompareTo(const InvokableFunction& other) const;
        bool Equals(const DelayedCallbackAction& other) const { return Action == other; }
        // The same queued element (not merely the same action).
        bool operator==(const InvokableFunction& o) const { return _serial == o._serial; }

    private:
        std::uint64_t _serial;
    };

    explicit DelayedCallback(const engine::IClock& clock);

    // Delay in seconds, rounded to whole milliseconds; a non-finite delay is refused.
    void Invoke(float delayInSeconds, Action action) override;
    bool Contains(const Action& method) const;
    // Removes the first queued element (in due order) holding that action.
    bool Remove(const Action& method);

    // Runs every action due strictly before the time taken at the start of the pass. An action
    // that throws ends the pass (it is gone, the rest stay queued) and the error propagates.
    void FixedUpdate();

    std::size_t PendingCount() const { return _callbacksQueue.Count(); }

private:
    static engine::DateTime MaxDate();

    const engine::IClock& _clock;
    PriorityQueue<InvokableFunction> _callbacksQueue;
    engine::DateTime _nextCallbackTime;
};

}  // namespace game
