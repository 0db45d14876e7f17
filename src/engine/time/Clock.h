#pragma once
// Clock: the source of UTC "now" for wall-clock timers; tests and headless runs replace it.
#include <chrono>

namespace engine {

// A UTC point in time with millisecond resolution (the save keeps whole seconds).
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;
using Milliseconds = std::chrono::milliseconds;

// The smallest date: year 1, January 1, 00:00:00.
inline constexpr DateTime DateTimeMin() {
    using namespace std::chrono;
    return DateTime(duration_cast<milliseconds>(sys_days(year(1) / January / 1).time_since_epoch()));
}

// Seconds (may be fractional) as a DateTime offset.
inline Milliseconds SecondsToDuration(double seconds) {
    return Milliseconds(static_cast<long long>(seconds * 1000.0 + (seconds >= 0 ? 0.5 : -0.5)));
}
inline double DurationToSeconds(Milliseconds d) { return static_cast<double>(d.count()) / 1000.0; }

class IClock {
public:
    virtual ~IClock() = default;
    virtual DateTime UtcNow() const = 0;
};

// The machine's wall clock.
class SystemClock final : public IClock {
public:
    DateTime UtcNow() const override { return std::chrono::time_point_cast<Milliseconds>(std::chrono::system_clock::now()); }
};

// A clock moved by hand (tests) or by the headless loop (simulated time).
class ManualClock final : public IClock {
public:
    ManualClock() : _now(SystemClock().UtcNow()) {}
    explicit ManualClock(DateTime start) : _now(start) {}
    DateTime UtcNow() const override { return _now; }
    void Set(DateTime t) { _now = t; }
    void Advance(Milliseconds d) { _now += d; }
    void AdvanceSeconds(double s) {
        _carry += s * 1000.0;
        auto whole = static_cast<long long>(_carry);
        _carry -= static_cast<double>(whole);
        _now += Milliseconds(whole);
    }

private:
    DateTime _now;
    double _carry = 0.0;  // sub-millisecond remainder so frame steps never drift
};

}  // namespace engine
