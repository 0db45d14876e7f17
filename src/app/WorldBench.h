#pragma once
// WorldBench: --bench-world. Opens the whole world when the game scene arrives (the player's level
// raised to the last opening level, so every location, gate and level-locked spawner unit opens and
// the three truck bots, the trash bots and the boss are out), then times each frame of the fixed-seed
// autoplay run and prints the figures: ms per frame (median, p99), the real-time factor over the
// frames and over the whole process, start-up from process start to the game scene, peak memory and
// the share of each main group of the frame. It reports; it never judges the figures.
#include "engine/base/Event.h"
#include "engine/base/FrameProfiler.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class World;
class Scene;
}  // namespace engine

namespace app {

class WorldBench {
public:
    explicit WorldBench(engine::World& world);
    ~WorldBench();
    WorldBench(const WorldBench&) = delete;
    WorldBench& operator=(const WorldBench&) = delete;

    // Call once per frame around World::Frame; frames before the game scene are start-up.
    void BeforeFrame();
    void AfterFrame(double gameDelta);
    // The figures, several lines, each starting with "bench-world:".
    std::string Report() const;
    bool WorldOpened() const { return _opened; }
    // The game seconds a --seconds limit counts: from the game scene on once it is there (the
    // loading frames are start-up), until then the `total` played.
    double CountedSeconds(double total) const { return _measuring ? _gameSeconds : total; }

private:
    void OnSceneLoaded(engine::Scene& scene);
    void OpenWorld();

    engine::World& _world;
    engine::FrameProfiler _profiler;
    engine::ScopedConnection _sceneLoaded;
    std::chrono::steady_clock::time_point _frameStart;
    double _startupMs = -1;
    double _gameSeconds = 0;
    // Frame times in a histogram of 64 bins an octave (about 1 % wide) from 0.1 us up: the
    // benchmark's own memory stays flat however long it runs.
    static constexpr int BinsPerOctave = 64;
    static constexpr int Octaves = 28;
    static constexpr double BinBaseMs = 1e-4;
    std::array<std::uint64_t, BinsPerOctave * Octaves> _bins{};
    std::uint64_t _frames = 0;
    double _wallMs = 0, _maxMs = 0;
    double PercentileMs(double q) const;
    // The slowest frames so far (at most 1 % of them, at most TailCap) with their time by group
    // (nanoseconds), to tell what the p99 tail spends; a min-heap on the frame time.
    static constexpr std::size_t TailCap = 4096;
    struct TailFrame {
        double ms;
        std::array<std::int64_t, engine::FrameProfiler::Groups> groups;
        bool operator>(const TailFrame& o) const { return ms > o.ms; }
    };
    std::vector<TailFrame> _tail;
    std::array<std::int64_t, engine::FrameProfiler::Groups> _lastTotals{};
    int _level = 0;
    int _gatesOpened = 0;
    bool _sceneReady = false;
    bool _opened = false;
    bool _measuring = false;
};

}  // namespace app
