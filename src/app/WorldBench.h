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
    std::vector<double> _frameMs;
    // Each measured frame's time by group (nanoseconds), to tell what the slowest frames spend.
    std::vector<std::array<std::int64_t, engine::FrameProfiler::Groups>> _frameGroups;
    std::array<std::int64_t, engine::FrameProfiler::Groups> _lastTotals{};
    int _level = 0;
    int _gatesOpened = 0;
    bool _sceneReady = false;
    bool _opened = false;
    bool _measuring = false;
};

}  // namespace app
