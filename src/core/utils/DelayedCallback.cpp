#include "core/utils/DelayedCallback.h"

#include "engine/base/Log.h"
#include "engine/base/RecoverableError.h"

#include <cmath>
#include <stdexcept>

namespace game {

namespace {
std::uint64_t NextSerial() {
    static std::uint64_t next = 1;  // main thread only
    return next++;
}
// Far enough for any real delay, near enough that adding it to "now" never overflows.
constexpr double MaxDelaySeconds = 100.0 * 365.0 * 24.0 * 3600.0;
}  // namespace

DelayedCallback::InvokableFunction::InvokableFunction(DelayedCallbackAction action, engine::DateTime invokeTime)
    : Action(std::move(action)), InvokeTime(invokeTime), _serial(NextSerial()) {}

int DelayedCallback::InvokableFunction::CompareTo(const InvokableFunction& other) const {
    if (InvokeTime > other.InvokeTime) return 1;
    if (InvokeTime < other.InvokeTime) return -1;
    return 0;
}

DelayedCallback::DelayedCallback(const engine::IClock& clock) : _clock(clock), _nextCallbackTime(MaxDate()) {}

engine::DateTime DelayedCallback::MaxDate() { return engine::DateTime::max(); }

void DelayedCallback::Invoke(float delayInSeconds, Action action) {
    if (!std::isfinite(delayInSeconds)) throw std::out_of_range("Delay must be a finite number of seconds.");
    double seconds = static_cast<double>(delayInSeconds);
    if (seconds > MaxDelaySeconds) seconds = MaxDelaySeconds;
    if (seconds < -MaxDelaySeconds) seconds = -MaxDelaySeconds;
    InvokableFunction f(std::move(action), _clock.UtcNow() + engine::SecondsToDuration(seconds));
    if (f.InvokeTime < _nextCallbackTime) _nextCallbackTime = f.InvokeTime;
    _callbacksQueue.Enqueue(std::move(f));
}

bool DelayedCallback::Contains(const Action& method) const {
    for (const auto& f : _callbacksQueue)
        if (f.Equals(method)) return true;
    return false;
}

bool DelayedCallback::Remove(const Action& method) {
    for (const auto& f : _callbacksQueue) {
        if (f.Equals(method)) {
            InvokableFunction copy = f;  // Remove compares the element, not the action
            return _callbacksQueue.Remove(copy);
        }
    }
    return false;
}

void DelayedCallback::FixedUpdate() {
    if (_callbacksQueue.Count() == 0 || _nextCallbackTime > _clock.UtcNow()) return;
    const engine::DateTime t = _clock.UtcNow();
    while (_callbacksQueue.Count() > 0) {
        if (_callbacksQueue.Peek().InvokeTime >= t) break;
        InvokableFunction f = _callbacksQueue.Dequeue();
        // A throw leaves _nextCallbackTime as it was, so the next step resumes. A recoverable
        // error had its cause cleared as it was raised: the action, run again, completes.
        engine::RetryRecovering("DelayedCallback", [&] { f.Action(); });
    }
    _nextCallbackTime = _callbacksQueue.Count() > 0 ? _callbacksQueue.Peek().InvokeTime : MaxDate();
}

}  // namespace game
