#pragma once
// FrameProfiler: cheap exclusive timers for the main groups of a frame, for benchmarks and the
// headless figures. Off unless one is installed on the world; a scope with no profiler costs one
// branch. Time is charged to the innermost open scope only, so nested scopes never count twice.
#include <array>
#include <chrono>
#include <cstdint>
#include <string_view>

namespace engine {

enum class ProfileGroup : std::uint8_t {
    Physics = 0,     // physics step and its trigger and collision events
    GameLogic = 1,   // components' hooks, routines, tweens, loop hooks of the update phases
    Visibility = 2,  // the render scene's culling pass and its callbacks
    Audio = 3,       // the mixer's step
    UI = 4,          // canvas layout and pointer handling
    Other = 5,       // effects, deferred destruction, scene changes, the rest
    Count = 6
};

constexpr std::string_view ToString(ProfileGroup g) {
    switch (g) {
        case ProfileGroup::Physics:
            return "physics";
        case ProfileGroup::GameLogic:
            return "game logic";
        case ProfileGroup::Visibility:
            return "visibility";
        case ProfileGroup::Audio:
            return "audio";
        case ProfileGroup::UI:
            return "ui";
        case ProfileGroup::Other:
            return "other";
        default:
            return "?";
    }
}

class FrameProfiler {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int Groups = static_cast<int>(ProfileGroup::Count);

    // Nanoseconds charged to each group since the last Reset.
    const std::array<std::int64_t, Groups>& Totals() const { return _totals; }
    std::int64_t Total() const {
        std::int64_t sum = 0;
        for (auto t : _totals) sum += t;
        return sum;
    }
    void Reset() { _totals.fill(0); }

    // Scope boundaries; ProfileScope calls these.
    void Enter(ProfileGroup g) {
        const auto now = Clock::now();
        if (_depth > 0) Charge(now);
        if (_depth < MaxDepth) _stack[_depth] = g;
        ++_depth;
        _mark = now;
    }
    void Leave() {
        const auto now = Clock::now();
        Charge(now);
        if (_depth > 0) --_depth;
        _mark = now;
    }

private:
    static constexpr int MaxDepth = 16;
    void Charge(Clock::time_point now) {
        const int top = (_depth <= MaxDepth ? _depth : MaxDepth) - 1;
        if (top >= 0)
            _totals[static_cast<int>(_stack[top])] += std::chrono::duration_cast<std::chrono::nanoseconds>(now - _mark).count();
    }
    std::array<std::int64_t, Groups> _totals{};
    std::array<ProfileGroup, MaxDepth> _stack{};
    int _depth = 0;
    Clock::time_point _mark{};
};

// Charges the time until it ends to `group` (nothing when `profiler` is null).
class ProfileScope {
public:
    ProfileScope(FrameProfiler* profiler, ProfileGroup group) : _profiler(profiler) {
        if (_profiler) _profiler->Enter(group);
    }
    ~ProfileScope() {
        if (_profiler) _profiler->Leave();
    }
    ProfileScope(const ProfileScope&) = delete;
    ProfileScope& operator=(const ProfileScope&) = delete;

private:
    FrameProfiler* _profiler;
};

}  // namespace engine
