/*
 * Measures how fast the world runs after the player's level has been raised and the gates opened.
 * The first load of the "game" scene triggers OpenWorld; BeforeFrame and AfterFrame then bracket
 * each frame, and AfterFrame feeds a histogram of frame times, running sums, and a small heap of
 * slow frames with their time by profiler group. Report turns these into text. The bench must
 * exist before that scene loads and must not outlive the world, which is handed a pointer to its
 * profiler.
 */
#include "app/WorldBench.h"

#include "bots/SciFiBoss.h"
#include "bots/TrashBotBehaviour.h"
#include "bots/TruckBot.h"
#include "economy/ExperienceAppendedData.h"
#include "economy/IExperienceService.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "trash/CompositeSpawner.h"
#include "trash/CompositeSpawnerData.h"
#include "trash/Trash.h"
#include "truck/PlayerInstanceController.h"
#include "world/GameLocation.h"
#include "world/LocationController.h"
#include "world/LocationGatesController.h"
#include "world/LocationInstaller.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace app {

namespace {
// As near to the process start as the program gets: set while the program is initialised, before
// main and the content check.
const std::chrono::steady_clock::time_point g_processStart = std::chrono::steady_clock::now();

double MsSinceProcessStart() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - g_processStart).count();
}

// This is a high-water mark, so memory freed since still counts; 512000 kilobytes come out as 500
// MB.
double PeakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}
}  // namespace

WorldBench::WorldBench(engine::World& world) : _world(world) {
    _world.SetProfiler(&_profiler);
    _sceneLoaded = _world.Scenes().SceneLoaded.Connect([this](engine::Scene& scene) { OnSceneLoaded(scene); });
}

WorldBench::~WorldBench() { _world.SetProfiler(nullptr); }

void WorldBench::OnSceneLoaded(engine::Scene& scene) {
    // Later loads of the scene change nothing. The start-up time is taken before OpenWorld, so the
    // cost of opening the world stays out of it.
    if (scene.Name() != "game" || _sceneReady) return;
    _sceneReady = true;
    _startupMs = MsSinceProcessStart();
    OpenWorld();
}

// Every location's opening level and every level lock of the spawner units, reached at once; the
// gates of the opened locations opened as a truck driving in would open them.
void WorldBench::OpenWorld() {
    auto* installer = _world.FindObjectOfType<game::LocationInstaller>();
    auto* player = _world.FindObjectOfType<game::PlayerInstanceController>();
    // Returning here leaves WorldOpened false, but frames are still measured, as _sceneReady is
    // already set.
    if (!installer || !installer->Locations() || !player) {
        engine::Log::Warning("[Bench] No world or player in the game scene; the bench measures what there is");
        return;
    }
    // Becomes the highest level that a location or a GetLevel condition asks for: locations at 5
    // and 12 and a unit at 15 give 15.
    int level = 1;
    for (game::GameLocation* l : installer->Locations()->Locations()) level = std::max(level, l->LevelForOpen());
    for (game::CompositeSpawner* s : _world.FindObjectsOfType<game::CompositeSpawner>())
        if (s->Data())
            for (const auto& unit : s->Data()->Units)
                for (const auto& c : unit.Conditions)
                    if (c.ConditionType == game::AccessCondition::Type::GetLevel) level = std::max(level, c.NecessaryAmount);
    game::IExperienceService& exp = player->ExperienceService();
    // One level at a time, as play would reach them: each level-up brings the next truck bot.
    for (int guard = 0; guard < 4 * level && exp.CurrentLevel() < level; ++guard) {
        // If level 3 starts at 300, 40 have been received since and level 4 starts at 500, have is
        // 340 and need is 160, just enough for one level. The guard ends the loop after 4 passes
        // per target level should the level not rise.
        const std::int64_t have = exp.GetTotalExperienceForLevel(exp.CurrentLevel()) + exp.GetReceivedExperienceForNextLevel();
        const std::int64_t need = exp.GetTotalExperienceForLevel(exp.CurrentLevel() + 1) - have;
        if (need <= 0) break;
        exp.AppendExperience(game::ExperienceAppendedData(need, game::ExpSupplierType::Debug, this), true);
    }
    _level = exp.CurrentLevel();
    // Comes after the level-ups, and counts only gates that went from closed to open here; one
    // that stays shut or was open before is left out.
    for (game::LocationGatesController* gate : _world.FindObjectsOfType<game::LocationGatesController>()) {
        const bool was = gate->IsOpen();
        gate->TryOpenGates();
        if (!was && gate->IsOpen()) ++_gatesOpened;
    }
    _opened = true;
    engine::Log::Info("[Bench] World opened: level {}, {} gates opened", _level, _gatesOpened);
}

void WorldBench::BeforeFrame() { _frameStart = std::chrono::steady_clock::now(); }

void WorldBench::AfterFrame(double gameDelta) {
    const auto now = std::chrono::steady_clock::now();
    if (!_measuring) {
        // The frame that loaded the game scene is start-up, reported on its own.
        if (_sceneReady) _measuring = true;
        // Runs for each frame before measuring and for the one that loaded the scene, so the
        // totals cover measured frames only.
        _profiler.Reset();
        _lastTotals = _profiler.Totals();
        return;
    }
    const double ms = std::chrono::duration<double, std::milli>(now - _frameStart).count();
    // A frame of 2 ms is 20000 times the base, whose log2 is 14.288; times 64 that is bin 914.
    // Times at or under the base go to bin 0, and times beyond the 28 octaves, about 26.8 s, to
    // the last bin.
    const double octaves = ms > BinBaseMs ? std::log2(ms / BinBaseMs) : 0.0;
    const auto bin = static_cast<std::size_t>(std::clamp(octaves * BinsPerOctave, 0.0, double(_bins.size() - 1)));
    ++_bins[bin];
    ++_frames;
    _wallMs += ms;
    _maxMs = std::max(_maxMs, ms);
    TailFrame frame{ms, {}};
    // The totals run on from frame to frame, so one frame's time is the difference from the last
    // snapshot.
    for (std::size_t g = 0; g < frame.groups.size(); ++g) frame.groups[g] = _profiler.Totals()[g] - _lastTotals[g];
    _lastTotals = _profiler.Totals();
    // Fewer than 200 frames keep 1, 250 keep 2, and from 409600 on the cap of 4096 holds. It is at
    // least 1, so front() below is not read from an empty heap.
    const std::size_t keep = std::min<std::size_t>(TailCap, std::max<std::uint64_t>(1, _frames / 100));
    if (_tail.size() < keep || ms > _tail.front().ms) {
        _tail.push_back(frame);
        // std::greater puts the fastest kept frame at the front: the one a newcomer has to beat,
        // and the one dropped when the heap is over its size.
        std::push_heap(_tail.begin(), _tail.end(), std::greater<>());
        while (_tail.size() > keep) {
            std::pop_heap(_tail.begin(), _tail.end(), std::greater<>());
            _tail.pop_back();
        }
    }
    _gameSeconds += gameDelta;
}

// The middle of the bin holding the q-th frame (the slowest frame's own time at the top).
double WorldBench::PercentileMs(double q) const {
    if (_frames == 0) return 0;
    // For 250 frames the median is rank 125 and p99 rank 248 (247.5 rounded up). For 50 frames p99
    // is rank 50, the last, so the exact maximum is returned.
    const auto rank = static_cast<std::uint64_t>(std::ceil(q * static_cast<double>(_frames)));
    if (rank >= _frames) return _maxMs;
    std::uint64_t seen = 0;
    for (std::size_t i = 0; i < _bins.size(); ++i) {
        seen += _bins[i];
        // Bin 914 reads back as about 2.002 ms. The limit of _maxMs keeps a bin's middle from
        // exceeding the slowest frame, and rank 0 is raised to 1 so that it cannot match an empty
        // first bin.
        if (seen >= std::max<std::uint64_t>(rank, 1))
            return std::min(_maxMs, BinBaseMs * std::exp2((static_cast<double>(i) + 0.5) / BinsPerOctave));
    }
    return _maxMs;
}

std::string WorldBench::Report() const {
    if (_frames == 0) return "bench-world: the game scene was never reached; nothing measured\n";
    const double wall = _wallMs / 1000.0;
    // Objects are counted as they are at the time of the call, so Report needs the world still
    // alive.
    std::size_t trash = 0;
    for (game::Trash* t : _world.FindObjectsOfType<game::Trash>())
        if (t->IsActiveAndEnabled()) ++trash;
    std::string out;
    out += fmt::format(
        "bench-world: world: level {}, gates opened {}, truck bots {}, trash bots {}, bosses {}, trash shown {}, "
        "objects {}\n",
        _level, _gatesOpened, _world.FindObjectsOfType<game::TruckBot>().size(),
        _world.FindObjectsOfType<game::TrashBotBehaviour>().size(), _world.FindObjectsOfType<game::SciFiBoss>().size(), trash,
        _world.ObjectCount());
    // The process so far: start-up, the content check and every frame (only the exit is left out).
    const double process = MsSinceProcessStart() / 1000.0;
    out += fmt::format(
        "bench-world: {} frames, {:.1f} game s from the game scene in {:.2f} s of frames: real-time factor {:.1f}x over "
        "the frames, {:.1f}x over the process ({:.2f} s)\n",
        _frames, _gameSeconds, wall, wall > 0 ? _gameSeconds / wall : 0.0, process > 0 ? _gameSeconds / process : 0.0, process);
    out += fmt::format(
        "bench-world: ms per frame: median {:.3f}, p99 {:.3f}, max {:.3f}; start-up from process start to the game "
        "scene {:.0f} ms; peak memory {:.1f} MB\n",
        PercentileMs(0.5), PercentileMs(0.99), _maxMs, _startupMs, PeakRssMb());
    const double total = static_cast<double>(_profiler.Total());
    std::string shares;
    for (int g = 0; g < engine::FrameProfiler::Groups; ++g) {
        const double ns = static_cast<double>(_profiler.Totals()[static_cast<std::size_t>(g)]);
        shares += fmt::format("{}{} {:.1f}% ({:.3f} ms/frame)", shares.empty() ? "" : ", ",
                              engine::ToString(static_cast<engine::ProfileGroup>(g)), total > 0 ? 100.0 * ns / total : 0.0,
                              ns / 1e6 / static_cast<double>(_frames));
    }
    out += "bench-world: share of the frame: " + shares + "\n";
    // The slowest 1% of frames (the p99 tail): where their time goes.
    std::array<double, engine::FrameProfiler::Groups> tailNs{};
    // These shares are of the time the profiler gave to its groups in the kept frames, not of
    // their wall time.
    double tailTotal = 0;
    for (const TailFrame& f : _tail)
        for (std::size_t g = 0; g < tailNs.size(); ++g) {
            tailNs[g] += static_cast<double>(f.groups[g]);
            tailTotal += static_cast<double>(f.groups[g]);
        }
    std::string tailShares;
    for (std::size_t g = 0; g < tailNs.size(); ++g)
        tailShares +=
            fmt::format("{}{} {:.1f}%", tailShares.empty() ? "" : ", ", engine::ToString(static_cast<engine::ProfileGroup>(g)),
                        tailTotal > 0 ? 100.0 * tailNs[g] / tailTotal : 0.0);
    out += fmt::format("bench-world: the slowest {} frames: {}\n", _tail.size(), tailShares);
    return out;
}

}  // namespace app
