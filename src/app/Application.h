#pragma once
// Application: owns the world and the run, picks the window or the headless loop, ends cleanly.
#include "app/CommandLine.h"
#include "engine/base/Math.h"
#include "engine/time/Clock.h"
#include "ui/DebugPanel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class World;
class Preferences;
}  // namespace engine
namespace game {
class TasksAutoplay;
class TutorialAutoplay;
class PlaytestPlayer;
class MonetizationAutoplay;
class AutoplayPolicy;
class ProgressionAutoplay;
class BonusAutoplay;
class BotsAutoplay;
class DialogAutoplay;
class StallWatch;
class GameBootstrap;
}  // namespace game
namespace platform {
class LocalAnalyticsClient;
}

namespace app {

class BalanceReport;
class WorldBench;
class RunRecorder;
class RunReplayer;
class RunRecordingWriter;
class CrashReporter;
class ProvokedFault;
class WindowRun;
class ContentWatch;
struct RunRecording;

class Application {
public:
    explicit Application(Options options);
    ~Application();
    // Starts the program's own threads once the report writer is forked: a thread that starts
    // while the process forks may leave the child a lock it never gets back.
    void SetThreadStarter(std::function<void()> start) { _startThreads = std::move(start); }
    // Runs until the frame/second limit, the window closes or a quit signal; returns the exit code.
    int Run();
    // An exception escaped Run: a report of the run (a replay says it met the fault again), one
    // line on the terminal; returns the exit code.
    int OnEscapedException(const char* what);

private:
    bool ShouldStop(long long frames, double seconds) const;
    // Composes the game on the world (analytics client, services, first scene).
    // interactive: a window with a player (the privacy agreement is asked on screen).
    bool StartGame(const engine::IClock& clock, bool interactive);
    int RunHeadless();
    int RunWindowed();
    void Shutdown();
    // A new world with the run's seed, time scale and start place.
    void MakeWorld();
    // Live reload (a window with a player, nothing recorded to a file or replayed): an edit under
    // the assets folder or F5 checks the content and, when it is clean, starts the game again on
    // it from the flushed save; a broken edit is shown and changes nothing.
    bool LiveReloadAllowed() const;
    void WatchContent();
    void BetweenFrames();
    void ReloadContent();

    Options _options;
    std::function<void()> _startThreads;
    std::filesystem::path _dataDir;
    engine::ManualClock _simulatedClock;
    engine::SystemClock _systemClock;
    std::unique_ptr<engine::Preferences> _prefs;
    // Starts the autoplay driver once the game scene holds the player's truck.
    void StartAutoplay();
    void PrintAutoplaySummary();
    // Record and replay: what happens right before each frame (false ends a replay).
    bool BeforeFrame(double& delta, engine::ManualClock& clock, bool sampleSystemClock);
    // Loads a recording and prepares the data directory for it; the exit code on failure.
    int PrepareReplay(RunRecording& recording);
    void StartRecording(engine::Vec2 screen, const engine::IClock& clock);
    void PrintStateSummary();
    // "state: money=... level=..." of the game as it is now; empty before the game has started.
    std::string StateLine();
    // StateLine between frames, once the game scene is there (else empty).
    std::string FrameState();
    // Crash reports: the errors the loop caught and reports asked for, between frames.
    void HandleReports();
    void Announce(const std::string& answer);
    // A replay says how its recording ended and whether the fault came again.
    void ReportReplayEnd();

    engine::ManualClock _frameClock;  // the window's clock while recording or replaying: one reading a frame
    std::optional<std::string> _recordedSave;
    std::string _recordedPrefs;
    std::unique_ptr<RunRecorder> _recorder;           // every run but a replay: the frames as they go
    std::unique_ptr<RunRecordingWriter> _recordFile;  // --record
    std::unique_ptr<CrashReporter> _reporter;         // the run in memory, for a report on a fault
    std::unique_ptr<ProvokedFault> _provoked;         // --provoke-fault, or the replayed recording's
    long long _framesBegun = 0;
    bool _gameSceneLoaded = false;
    std::string _stateLine;  // FrameState's line, read at store revision _stateRevision
    std::uint64_t _stateRevision = 0;
    bool _reportAsked = false;  // F9 or the debug panel: a report before the next frame
    std::string _escaped;       // the exception that ended the run, if one did
    WindowRun* _window = nullptr;
    std::unique_ptr<ContentWatch> _contentWatch;
    bool _reloadAsked = false;  // F5
    int _reloads = 0;
    bool _replayAfterReload = false;
    game::DebugPanel::ReportHook _reportHook;  // the debug panel's report item
    std::unique_ptr<RunReplayer> _replayer;
    std::unique_ptr<BalanceReport> _report;
    std::unique_ptr<WorldBench> _bench;  // --bench-world
    double _reportStart = 0;             // game time when the report began
    double _beforeFrameSeconds = 0;      // --bench-world: time spent between frames (recording)

    std::unique_ptr<platform::LocalAnalyticsClient> _analytics;
    std::unique_ptr<game::AutoplayPolicy> _autoplay;
    std::unique_ptr<game::ProgressionAutoplay> _progression;
    std::unique_ptr<game::BonusAutoplay> _bonusAutoplay;  // on top of the progression driver
    std::unique_ptr<game::BotsAutoplay> _botsAutoplay;
    std::unique_ptr<game::TutorialAutoplay> _tutorialAutoplay;   // follows the tutorial's hints
    std::unique_ptr<game::PlaytestPlayer> _playtest;             // --playtest: the scripted first session
    std::unique_ptr<game::TasksAutoplay> _tasksAutoplay;         // takes waiting task rewards
    std::unique_ptr<game::MonetizationAutoplay> _moneyAutoplay;  // takes boosts now and then
    std::unique_ptr<game::DialogAutoplay> _dialogAutoplay;       // answers the other windows, spends gold
    std::unique_ptr<game::StallWatch> _stallWatch;               // the stuck detector
    std::unique_ptr<game::GameBootstrap> _boot;                  // destroyed after the world
    std::unique_ptr<engine::World> _world;
    bool _shutDown = false;
    std::size_t _unwritten = 0;  // changes the save could not take at the end (full disk)
};

// Set by SIGINT/SIGTERM; the loop ends at the next frame.
void RequestQuit();
bool QuitRequested();

}  // namespace app
