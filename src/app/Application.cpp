/*
 * Runs the game from start to exit: it refuses broken content, prepares recording or replay,
 * builds the world, boots the game into it and drives frames headless or in a window. Run picks
 * the loop, and both loops call StartRecording and then StartGame before their first frame.
 * StartGame hangs autoplay, playtest and dialog opening on scene loads, so they come up once their
 * scene exists. Summaries are printed before Shutdown, which takes down the drivers, the world and
 * the services in turn. A live reload repeats that teardown and start between two frames, keeping
 * the window and the preferences object.
 */
#include "app/Application.h"

#include "app/BalanceReport.h"
#include "app/ContentCheck.h"
#include "app/ContentDigest.h"
#include "app/CrashReporter.h"
#include "app/LiveReload.h"
#include "app/LoopErrors.h"
#include "app/ProvokedFault.h"
#include "app/RunRecorder.h"
#include "app/SaveClock.h"
#include "app/SaveSnapshot.h"
#include "app/WorldBench.h"
#include "core/save/IDataProvider.h"
#include "economy/GameResourcesType.h"
#include "economy/IExperienceService.h"
#include "economy/IPlayerResourceService.h"
#include "engine/scene/Container.h"
#include "engine/ui/InputSystem.h"
#include "engine/ui/UiSystem.h"

#include "analytics/MetricsHub.h"
#include "autoplay/AutoplayPolicy.h"
#include "autoplay/BonusAutoplay.h"
#include "autoplay/BotsAutoplay.h"
#include "autoplay/DialogAutoplay.h"
#include "autoplay/MonetizationAutoplay.h"
#include "autoplay/PlaytestPlayer.h"
#include "autoplay/ProgressionAutoplay.h"
#include "autoplay/StallWatch.h"
#include "autoplay/TasksAutoplay.h"
#include "autoplay/TutorialAutoplay.h"
#include "boot/GameBootstrap.h"
#include "engine/base/DataFile.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/base/RecoverableError.h"
#include "engine/render/DisplayOptions.h"
#include "engine/scene/QuitRequest.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "monetization/MonetizationComponents.h"
#include "monetization/MonetizationInstaller.h"
#include "platform/AnalyticsSettings.h"
#include "platform/LocalAnalyticsClient.h"
#include "tasks/GameTasksContainer.h"
#include "truck/PlayerInstanceController.h"
#include "ui/DebugPanel.h"
#include "ui/ResetProgressDialog.h"
#include "uikit/DialogType.h"
#include "uikit/IDialogController.h"
#include "world/ExchangerInteractiveObject.h"
#include "world/StartPlace.h"

#ifdef JH_HAS_WINDOW
#include "app/WindowRun.h"
#endif

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>
#include <sstream>

#ifndef JH_VERSION
#define JH_VERSION "dev"
#endif

namespace app {

namespace {
// Atomic, so the request may come from another thread while the loop polls it. It takes effect at
// the next ShouldStop, between frames.
std::atomic<bool> g_quit{false};

}  // namespace
void RequestQuit() { g_quit = true; }
bool QuitRequested() { return g_quit; }

Application::Application(Options options) : _options(std::move(options)) {
    _dataDir = _options.dataDir.empty() ? DefaultDataDir() : _options.dataDir;
    // Simulated time starts on a whole second: the save keeps whole seconds, so a start at an odd
    // millisecond would shift every stored timer by a fraction and make two runs of one seed differ.
    _simulatedClock.Set(std::chrono::floor<std::chrono::seconds>(_systemClock.UtcNow()));
}

// Covers a Run that is left by an exception. After a normal Run this second call returns at once,
// because _shutDown is set.
Application::~Application() { Shutdown(); }

// Asked before each frame of the headless loop and handed to the window's loop as its stop test. A
// limit that was not given never stops the run.
bool Application::ShouldStop(long long frames, double seconds) const {
    if (QuitRequested()) return true;
    if (_world && engine::QuitRequested(*_world)) return true;
    if (_options.frames && frames >= *_options.frames) return true;
    // The seconds are a sum of many rounded steps. Sixty steps of 1/60 may add up to a hair less
    // than 1, and without the small allowance a one-second run would then play an extra frame.
    if (_options.seconds && seconds >= *_options.seconds - 1e-9) return true;
    if (_playtest && _playtest->Done()) return true;
    return false;
}

// Returns the process's exit code: 1 when content, recording, start or save failed, 2 when the
// options cannot be honoured. Otherwise it is the code of the check, the replay preparation or the
// loop.
int Application::Run() {
    if (_options.checkData) return CheckData(AssetsDir());
    // Every run keeps its recording for a report. The writer is forked first of all: before any
    // thread starts, and while the process is small (what it holds then stays the writer's).
    if (const char* off = std::getenv("JH_CRASH_REPORTS"); !(off && std::string(off) == "off")) {
        engine::Log::SetErrorListener(OnErrorLogged);
        _reporter =
            std::make_unique<CrashReporter>(_options.replay.empty() ? CrashReporter::Mode::Record : CrashReporter::Mode::Replay,
                                            CrashReporter::Setup{_dataDir, engine::Log::FilePath(), AssetsDir(), JH_VERSION});
        // A reporter that does not start is dropped and the game runs without reports, so later
        // uses test the pointer first.
        if (!_reporter->Start()) _reporter.reset();
    }
    // A fork copies only the calling thread. A lock held by another thread at that moment would
    // stay locked in the child for good, so the threads start after the writer exists.
    if (_startThreads) _startThreads();
    // Broken content would start a game that never reaches its scene, or plays on a stand-in
    // table: refuse it at once, with the lines --check-data prints.
    if (const std::vector<std::string> problems = StartContentProblems(AssetsDir(), _dataDir / "cache"); !problems.empty()) {
        for (const auto& p : problems) std::fprintf(stderr, "junkhauler: %s\n", p.c_str());
        std::fprintf(stderr, "junkhauler: %zu problem(s) in the authored content in %s; run --check-data after fixing them\n",
                     problems.size(), AssetsDir().c_str());
        return 1;
    }
    game::DialogType openDialog = game::DialogType::NONE;
    // Checked before the world is built, so a mistyped name ends the run at once instead of being
    // ignored when the game scene loads. NONE is refused too, although it is a name the parser
    // knows.
    if (!_options.openDialog.empty() &&
        (!game::TryParseDialogType(_options.openDialog, openDialog) || openDialog == game::DialogType::NONE)) {
        std::fprintf(stderr, "junkhauler: --open-dialog: '%s' is no dialog type\n", _options.openDialog.c_str());
        return 2;
    }
    std::unique_ptr<RunRecording> replay;
    if (!_options.replay.empty()) {
        replay = std::make_unique<RunRecording>();
        // A code other than 0 is the exit code of a replay that cannot be played.
        if (int code = PrepareReplay(*replay)) return code;
    } else {
        if (!_options.record.empty()) {
            try {
                // A recording that was asked for and cannot be opened ends the run here, before
                // anything is played.
                _recordFile = std::make_unique<RunRecordingWriter>(_options.record);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "junkhauler: %s\n", e.what());
                return 1;
            }
        }
        if (!_options.provokeFault.empty()) {
            std::string error;
            if (auto f = ProvokedFault::Parse(_options.provokeFault, error)) _provoked = std::make_unique<ProvokedFault>(*f);
        }
        // The save and settings as they are before the game touches them: a replay starts here.
        _recordedSave = CaptureSave(_dataDir / "save.db");
        // Through the data-file rules: a FIFO or a link in its place is moved aside, never waited on.
        _recordedPrefs = engine::ReadDataFile(_dataDir / "prefs.json", std::size_t(1) << 20).bytes;
    }
    _prefs = std::make_unique<engine::Preferences>(_dataDir / "prefs.json");
    _prefs->Load();
    MakeWorld();
    engine::Log::Info("[App] Data directory {}", _dataDir.string());
    if (replay) {
        const auto start = FromUtcMs(replay->header.startUtcMs);
        // Both clocks are set because the loop is not chosen yet: headless reads the simulated
        // clock, the window the frame clock, and a window that fails to open falls back to
        // headless.
        _simulatedClock.Set(start);
        _frameClock.Set(start);
        // Recorded input and layout belong to the recorded screen size, so both the UI and the
        // window options take it over. A size of zero leaves the defaults.
        if (replay->header.screen.x > 0 && replay->header.screen.y > 0) {
            engine::UiSystem::Of(*_world).SetScreenSize(replay->header.screen);
            _options.windowWidth = static_cast<int>(replay->header.screen.x);
            _options.windowHeight = static_cast<int>(replay->header.screen.y);
        }
        // The recording is moved out here, so anything needed from its header has to be read above
        // this line.
        _replayer = std::make_unique<RunReplayer>(*_world, std::move(*replay));
        engine::Log::Info("[App] Replaying {} frames from {}", _replayer->FramesTotal(), _options.replay.string());
    }
    int code = _options.headless ? RunHeadless() : RunWindowed();
    // Closing the save is what tells how many changes could not be written, so Shutdown must run
    // before _unwritten is tested. An exit code that already names a failure is kept.
    Shutdown();
    if (_unwritten > 0) {
        std::fprintf(stderr,
                     "junkhauler: %zu changes could not be written to the save in %s (is the disk full?); the latest "
                     "progress of this session is lost\n",
                     _unwritten, _dataDir.c_str());
        if (code == 0) code = 1;
    }
    return code;
}

// Called at the start and again at every content reload. The generator is seeded afresh each time,
// so a reloaded world begins the same random sequence again. StartPlace is owned by the world and
// dies with it, so it is made anew as well.
void Application::MakeWorld() {
    _world = std::make_unique<engine::World>();
    _world->Rng().Seed(_options.seed);
    _world->SetTimeScale(static_cast<float>(_options.timeScale));
    if (!_options.startAt.empty()) _world->OwnSystem(std::make_unique<game::StartPlace>(game::StartPlace{_options.startAt}));
}

// Empty until the boot exists and both services are bound, which callers take as having nothing to
// show.
std::string Application::StateLine() {
    if (!_boot) return {};
    auto& c = _boot->AppContainer();
    auto* resources = c.TryResolve<game::IPlayerResourceService>();
    auto* experience = c.TryResolve<game::IExperienceService>();
    if (!resources || !experience) return {};
    char line[256];
    // A damaged value is reported and cleared where it is read, as any read of the game does.
    try {
        engine::RetryRecovering("App", [&] {
            // A huge amount printed with %.0f can run to hundreds of digits; the size limit cuts
            // the line short instead of writing past the buffer.
            std::snprintf(line, sizeof line, "state: money=%.0f gold=%.0f level=%d experience into the level=%lld",
                          resources->GetResourceAmount(game::GameResourcesType::MONEY),
                          resources->GetResourceAmount(game::GameResourcesType::GOLD), experience->CurrentLevel(),
                          static_cast<long long>(experience->GetReceivedExperienceForNextLevel()));
        });
    } catch (const std::exception& e) {
        // The failure becomes the line itself, so an unreadable value does not throw out of the
        // frame loop or the final summary.
        return std::string("state: unreadable (") + e.what() + ")";
    }
    return line;
}

std::string Application::FrameState() {
    // Read once the game scene is there: by then the game has read these values itself, so the
    // reads between frames change nothing it would not. Reading checks each value's hash, so the
    // line is read again only when the store has changed since.
    if (!_gameSceneLoaded) return {};
    auto* store = _boot ? _boot->AppContainer().TryResolve<game::IDataProvider>() : nullptr;
    const std::uint64_t revision = store ? store->Revision() : 0;
    // Revision 0 stands for no store as well as for an unknown state, so it never counts as a
    // match and the line is read again.
    if (revision == 0 || revision != _stateRevision || _stateLine.empty()) {
        _stateLine = StateLine();
        // Asked again after the read, because reading may clear a damaged value and so change the
        // store. If the read moves the revision from 5 to 6, keeping 5 would force another full
        // read at the next frame.
        _stateRevision = store ? store->Revision() : 0;
    }
    return _stateLine;
}

// Printed both by a run recorded to a file and by a replay, so the two final states can be
// compared line by line.
void Application::PrintStateSummary() {
    if (!_recordFile && !_replayer) return;
    // A replay of a run a fault stopped ends as that run did: before its last frame finished.
    const bool stoppedInLast =
        _replayer && _reporter && _replayer->Recording().end && _replayer->Recording().end->kind == RecordingEnd::Kind::Fault;
    // After a replayed fault the line comes from the reporter, which holds the state set earlier,
    // rather than from services that the unfinished frame may have changed.
    const std::string line = stoppedInLast ? _reporter->State() : StateLine();
    if (line.empty()) return;
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// Wires one world to the application and boots the game into it; a reload calls it again for the
// new world. The scene handlers are subscribed before the boot starts, so a scene loaded during
// Start is not missed. They belong to the world and go with it, which is why a second call does
// not double them. False means the game did not start.
bool Application::StartGame(const engine::IClock& clock, bool interactive) {
    _world->SetClock(clock);
    _world->Scenes().SceneLoaded.Subscribe([this](engine::Scene& scene) {
        if (scene.Name() == "game") _gameSceneLoaded = true;
    });
    _analytics = std::make_unique<platform::LocalAnalyticsClient>(_dataDir / "analytics.jsonl", clock);
    // The hub keeps only a raw pointer to the client. Whoever destroys _analytics has to detach it
    // there first, as ReloadContent and Shutdown do.
    game::MetricsHub::Instance().SetClient(_analytics.get(), platform::AnalyticsSettings::FromPreferences(*_prefs));
    _world->ApplicationPause.Subscribe([](bool paused) {
        if (paused) game::MetricsHub::Instance().Flush();
    });
    _world->ApplicationPause.Subscribe([this](bool paused) {
        if (paused) _prefs->SaveIfDirty();
    });
    _boot = std::make_unique<game::GameBootstrap>();
    game::BootOptions boot;
    boot.dataDir = _dataDir;
    boot.assetsDir = AssetsDir();
    boot.preferences = _prefs.get();
    boot.assetLatencyMs = _options.assetLatencyMs;
    boot.analytics = _analytics.get();
    boot.adsOutcome = _options.ads;
    boot.consentMode = _options.consent;
    // False for a headless run and for autoplay, where nobody is there to answer.
    boot.interactive = interactive && !_options.autoplay;
    // A replay of a run that began at a reload boots as that run did.
    boot.reload = _reloads > 0 || _replayAfterReload;
    // The autoplay plays on when the window loses focus; a player's game pauses.
    if (_options.autoplay) engine::DisplayOptions::Of(*_world).pauseOnFocusLoss = false;
    if (_options.autoplay) {
        // Runs at each scene load, since the drivers are tied to objects of the scene they were
        // made for.
        _world->Scenes().SceneLoaded.Subscribe([this](engine::Scene&) { StartAutoplay(); });
        // A player closes the reset-progress dialog to go on; autoplay does the same.
        _world->AddHook(engine::LoopPhase::Update, [this] {
            for (auto* dialog : _world->FindObjectsOfType<game::ResetProgressDialog>())
                if (!dialog->IsClosed() && dialog->IsActiveAndEnabled()) {
                    engine::Log::Info("[App] Autoplay closes the reset-progress dialog");
                    dialog->Close();
                }
        });
    }
    if (!_options.playtest.empty())
        _world->Scenes().SceneLoaded.Subscribe([this](engine::Scene& scene) {
            // The first game scene creates the playtest player; later loads of that scene keep it
            // and what it has gathered so far.
            if (scene.Name() == "game" && !_playtest) _playtest = std::make_unique<game::PlaytestPlayer>(*_world);
        });
    boot.appVersion = JH_VERSION;
    if (!_options.openDialog.empty())
        _world->Scenes().SceneLoaded.Subscribe([this](engine::Scene& scene) {
            // Parsed again because Run only checked the text and did not keep the value. The
            // dialog opens at each load of the game scene, provided the dialog controller is
            // bound.
            game::DialogType type = game::DialogType::NONE;
            if (scene.Name() != "game" || !game::TryParseDialogType(_options.openDialog, type)) return;
            auto* dialogs = _boot->AppContainer().TryResolve<game::IDialogController>();
            if (!dialogs) return;
            if (type == game::DialogType::PREM_SHOP)
                dialogs->OpenDialog(type, std::make_unique<game::PremShopDialogInitArgs>());
            else
                dialogs->OpenDialog(type);
        });
    if (!_boot->Start(*_world, boot)) {
        engine::Log::Error("[App] The game could not start; see the messages above");
        return false;
    }
    // A replay gets no hook, as it asks for no reports of its own.
    if (_reporter && !_replayer) _boot->AppContainer().BindInstance<game::DebugPanel::ReportHook>(_reportHook);
    return true;
}

void Application::StartAutoplay() {
    // The drivers go before the ones they point to. The stall watch holds raw pointers to the
    // progression, tutorial, bonus and dialog drivers, and the progression holds raw pointers to
    // the money and tutorial drivers. Keep this order when adding a driver that refers to another.
    _stallWatch.reset();
    _dialogAutoplay.reset();
    _bonusAutoplay.reset();
    _autoplay.reset();
    _progression.reset();
    _botsAutoplay.reset();
    _tasksAutoplay.reset();
    _moneyAutoplay.reset();
    _tutorialAutoplay.reset();
    auto* truck = _world->FindObjectOfType<game::PlayerInstanceController>();
    // A scene without a truck controller is no error and passes on. A controller whose truck is
    // missing stops here, with all drivers already cleared.
    if (truck && !truck->Instance()) {
        engine::Log::Warning("[App] The player's truck was not built; autoplay has nothing to drive");
        return;
    }
    if (truck) {
        _tasksAutoplay = std::make_unique<game::TasksAutoplay>(*_world);
        _moneyAutoplay =
            std::make_unique<game::MonetizationAutoplay>(*_world, _world->FindObjectOfType<game::MonetizationInstaller>());
        _dialogAutoplay = std::make_unique<game::DialogAutoplay>(
            *_world, _boot ? _boot->AppContainer().TryResolve<game::IDialogController>() : nullptr);
        _stallWatch = std::make_unique<game::StallWatch>(*_world, *truck);
    }
    // Made once per run: a second load of the game scene keeps the report and its start time.
    // Report times count from here, so with a start at 12 s a world time of 72 s is minute one.
    if (!_options.report.empty() && !_report && _boot && truck) {  // from the game scene on
        auto& c = _boot->AppContainer();
        auto* resources = c.TryResolve<game::IPlayerResourceService>();
        auto* experience = c.TryResolve<game::IExperienceService>();
        if (resources && experience) {
            auto* monetization = _world->FindObjectOfType<game::MonetizationInstaller>();
            _report = std::make_unique<BalanceReport>(*resources, *experience, _options.seed,
                                                      monetization ? monetization->Purchases() : nullptr);
            _reportStart = _world->GetTime().time;
        }
    }
    // With a world of locations the progression driver leads (upgrades, gates, new places).
    _progression = game::ProgressionAutoplay::Create(*_world);
    // The bonus driver works through the progression driver and is therefore made after it and
    // released before it.
    if (_progression) _bonusAutoplay = game::BonusAutoplay::Create(*_world, *_progression);
    if (truck) _tutorialAutoplay = game::TutorialAutoplay::Create(*_world);
    // The tutorial decides when the progression driver may buy upgrades on its own, so the two do
    // not compete. The raw pointer stays valid because StartAutoplay drops the progression first.
    if (_progression && _tutorialAutoplay)
        _progression->SetUpgradeGate([tutorial = _tutorialAutoplay.get()] { return tutorial->AllowsOwnUpgrades(); });
    if (_progression) {
        // Lets the money driver send the truck to another target on its way. Without a money
        // driver no detour is set.
        if (game::MonetizationAutoplay* money = _moneyAutoplay.get())
            _progression->SetDetour([money](engine::Vec3 from, engine::Vec3& to) { return money->Detour(from, to); });
        _botsAutoplay = game::BotsAutoplay::Create(*_world);
        if (_stallWatch) {
            // Each describer is called later, when the watch wants to tell what the drivers were
            // doing, so it captures a pointer and not a text made now.
            _stallWatch->AddDescriber("truck", [p = _progression.get()] { return p->Describe(); });
            if (game::TutorialAutoplay* t = _tutorialAutoplay.get())
                _stallWatch->AddDescriber("tutorial", [t] { return t->Describe(); });
            if (game::BonusAutoplay* b = _bonusAutoplay.get()) _stallWatch->AddDescriber("bonuses", [b] { return b->Summary(); });
            if (game::DialogAutoplay* d = _dialogAutoplay.get())
                _stallWatch->AddDescriber("open dialogs", [d] { return d->OpenDialogs(); });
        }
        engine::Log::Info("[App] Autoplay is driving the truck through the world");
        return;
    }
    auto* player = _world->FindObjectOfType<game::PlayerInstanceController>();
    auto* exchanger = _world->FindObjectOfType<game::ExchangerInteractiveObject>();
    if (!player || !exchanger) return;  // not the game scene
    // The simpler driver for a world without progression: it needs only the truck and the centre
    // of the exchange area.
    _autoplay = std::make_unique<game::AutoplayPolicy>(*_world, *player, exchanger->ExchangeAreaCenter());
    engine::Log::Info("[App] Autoplay is driving the truck");
}

// Must run before Shutdown, which releases the drivers whose summaries are joined here. The
// progression's summary leads, else that of the simple policy; with neither, the game scene was
// never reached.
void Application::PrintAutoplaySummary() {
    if (!_options.autoplay) return;
    std::string extra = _tasksAutoplay ? " | " + _tasksAutoplay->Summary() : std::string();
    if (_bonusAutoplay) extra += " | " + _bonusAutoplay->Summary();
    if (_botsAutoplay) extra += " | bots: " + _botsAutoplay->Summary();
    if (_moneyAutoplay) extra += " | " + _moneyAutoplay->Summary();
    if (_tutorialAutoplay) extra += " | " + _tutorialAutoplay->Summary();
    if (_dialogAutoplay) extra += " | " + _dialogAutoplay->Summary();
    if (_stallWatch) extra += " | " + _stallWatch->Summary();
    if (_progression)
        std::printf("autoplay: %s%s\n", _progression->Summary().c_str(), extra.c_str());
    else if (_autoplay)
        std::printf("autoplay: %s%s\n", _autoplay->Summary().c_str(), extra.c_str());
    else
        std::printf("autoplay: the game scene with the player's truck was never reached\n");
    std::fflush(stdout);
}

// Plays frames as fast as the machine allows, in fixed steps of 1/60 s. Both clock and world
// follow those steps and not the time that really passes.
int Application::RunHeadless() {
    // Simulated UTC time advances with the frames, so wall-clock timers behave as in play. It ran
    // ahead of the machine's clock in the last run on this save: it goes on from there, never back.
    if (!_replayer) {
        const engine::DateTime machine = _simulatedClock.UtcNow();
        // With the machine at 12:00 and a latest saved time of 12:05, the run starts at 12:05 and
        // logs 300 s. A replay skips this, as its clock was set from the recording's header.
        if (auto saved = LatestSavedTime(_dataDir / "save.db", machine + std::chrono::days(366)); saved && *saved > machine) {
            _simulatedClock.Set(*saved);
            engine::Log::Info("[App] The simulated clock starts at the save's latest time, {:.0f} s ahead of the machine's",
                              engine::DurationToSeconds(*saved - machine));
        }
    }
    // Comes after the clock has its final start time, because the recording starts from that
    // clock, and before StartGame, so the boot belongs to the recorded run.
    StartRecording(engine::UiSystem::Of(*_world).ScreenSize(), _simulatedClock);
    if (_options.benchWorld) _bench = std::make_unique<WorldBench>(*_world);
    if (!StartGame(_simulatedClock, false)) return 1;
    long long frames = 0;
    double seconds = 0;
    auto start = std::chrono::steady_clock::now();
    // The benchmark counts its game seconds from the game scene on.
    while (!ShouldStop(frames, _bench ? _bench->CountedSeconds(seconds) : seconds)) {
        double dt = 1.0 / 60.0;
        // The clock moves before the frame, so the frame sees the time at its end. In a replay
        // this loop leaves the clock alone.
        if (!_replayer) _simulatedClock.AdvanceSeconds(dt);
        const auto before = _bench ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point();
        // False ends the run before this frame is played, and the frame is not counted.
        if (!BeforeFrame(dt, _simulatedClock, false)) break;
        // The recording between frames is timed apart: the bench's frame times leave it out.
        if (_bench) _beforeFrameSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
        if (_bench) _bench->BeforeFrame();
        _world->Frame(dt);
        if (_bench) _bench->AfterFrame(dt * _world->GetTime().timeScale);
        ++frames;
        // Game seconds follow the time scale. At scale 2 a frame adds 1/30 s, so a limit of 60
        // seconds is reached after 1800 frames; at scale 0 the frames count but the seconds stand
        // still.
        seconds += dt * _world->GetTime().timeScale;
        if (_report) _report->Update(_world->GetTime().time - _reportStart);
    }
    double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    engine::Log::Info("[App] Headless run: {} frames, {:.1f} game seconds in {:.2f} s", frames, seconds, real);
    PrintAutoplaySummary();
    PrintStateSummary();
    ReportReplayEnd();
    if (_bench) {
        std::fputs(_bench->Report().c_str(), stdout);
        // No frame may have been played, and the average divides by their number. The factor 1e6
        // gives microseconds: 0.006 s over 600 frames is 10 us per frame.
        if (frames > 0)
            std::printf(
                "bench-world: between frames (recording for crash reports%s): %.2f us per frame; recording kept %.1f KB\n",
                _reporter ? "" : ", off", _beforeFrameSeconds / static_cast<double>(frames) * 1e6,
                _reporter ? static_cast<double>(_reporter->RecordingBytes()) / 1024 : 0.0);
        std::fflush(stdout);
    }
    if (!_options.report.empty()) {
        // A report that was asked for and cannot be given makes the run fail, so a script does not
        // take its absence for success.
        if (!_report) {
            std::fprintf(stderr, "junkhauler: no balance report: the game scene was never reached\n");
            return 1;
        }
        try {
            // A driver that was not made adds no key, so a missing count differs from a count of
            // 0.
            std::map<std::string, int> counts;
            if (_stallWatch) counts["stalls"] = _stallWatch->Stalls();
            if (_dialogAutoplay) {
                counts["dialogsOpenTooLong"] = _dialogAutoplay->OverdueCount();
                counts["goldShopPurchases"] = _dialogAutoplay->ShopPurchases();
            }
            _report->Write(_options.report, _world->GetTime().time - _reportStart, counts);
            engine::Log::Info("[App] Balance report written to {}", _options.report.string());
        } catch (const std::exception& e) {
            std::fprintf(stderr, "junkhauler: %s\n", e.what());
            return 1;
        }
    }
    return 0;
}

int Application::RunWindowed() {
#ifdef JH_HAS_WINDOW
    // A size given on the command line wins over the stored one, and a replay keeps the recorded
    // size.
    if (!_replayer && !_options.windowGiven && _prefs->HasKey(engine::DisplayOptions::WindowWidthKey)) {
        // The size the player left the window at, within what --window accepts.
        _options.windowWidth =
            static_cast<int>(std::clamp<std::int64_t>(_prefs->GetInt(engine::DisplayOptions::WindowWidthKey), 64, 16384));
        _options.windowHeight =
            static_cast<int>(std::clamp<std::int64_t>(_prefs->GetInt(engine::DisplayOptions::WindowHeightKey, 960), 64, 16384));
    }
    WindowRun window(*_world, _options, /*liveInput=*/!_replayer, _prefs.get());
    // If the window does not open, control falls through to the headless fallback at the end, the
    // same path a build without a window backend takes.
    if (window.Open()) {
        // The clock is read once a frame, so a replay (of a recording or a report) gives the same readings.
        if (!_replayer) _frameClock.Set(_systemClock.UtcNow());
        if (_reporter) _reporter->SetGlRenderer(window.GlRenderer());
        _window = &window;
        StartRecording({static_cast<float>(_options.windowWidth), static_cast<float>(_options.windowHeight)}, _frameClock);
        if (!StartGame(_frameClock, true)) return 1;
        if (!_options.playtest.empty()) {
            std::error_code ec;
            // An error is left in ec and does not throw; the playtest itself can go on without the
            // folder.
            std::filesystem::create_directories(_options.playtest, ec);
            // An empty path means no picture is wanted now. A request named "shop" would be
            // written as shop.png in the playtest folder.
            window.SetShotSource([this]() -> std::string {
                if (!_playtest) return {};
                auto name = _playtest->TakeShotRequest();
                return name ? (_options.playtest / (*name + ".png")).string() : std::string();
            });
        }
        if (LiveReloadAllowed()) {
            _contentWatch = std::make_unique<ContentWatch>(AssetsDir());
            WatchContent();
            // A reload destroys the world, so it may only happen between frames, when no component
            // of that world is running.
            window.SetBetweenFrames([this] { BetweenFrames(); });
            engine::Log::Info("[App] Live reload: an edit under {} (or F5) applies to this window", AssetsDir().string());
        }
        int code = window.Loop([this](long long frames, double seconds) { return ShouldStop(frames, seconds); },
                               [this](double& dt) { return BeforeFrame(dt, _frameClock, true); });
        PrintAutoplaySummary();
        PrintStateSummary();
        if (!_options.playtest.empty()) {
            std::printf("%s\n", _playtest ? _playtest->Summary().c_str() : "playtest: the game scene was never reached");
            // A playtest passes only if the player reached the first upgrade. A failure code from
            // the loop itself is not overwritten.
            if (code == 0 && !(_playtest && _playtest->ReachedFirstUpgrade())) code = 1;
        }
        ReportReplayEnd();
        if (_reporter && !_replayer) HandleReports();
        // The window is a local of this function, so the member must not point to it once the
        // function returns.
        _window = nullptr;
        return code;
    }
#else
    engine::Log::Warning("[App] This build has no window backend");
#endif
    // Some options make no sense without a window. Those end the run with 2 and the reason, rather
    // than being dropped silently by the fallback.
    if (std::string conflict = HeadlessConflict(_options); !conflict.empty()) {
        std::fprintf(stderr, "junkhauler: no usable display: %s\n", conflict.c_str());
        return 2;
    }
    std::fprintf(stderr, "No usable display: running headless.\n");
    return RunHeadless();
}

bool Application::LiveReloadAllowed() const {
    // A replay or a recording to a file plays the content it began with; drivers and probes
    // hold on to the world they were given.
    return !_replayer && !_recordFile && !_options.autoplay && _options.playtest.empty() && !_options.truckVisibility &&
           !_options.benchWorld;
}

// Listens on the input system of the present world, so ReloadContent calls it again for the new
// one. The key only sets a flag, because reloading inside the handler would destroy the world that
// is raising the event.
void Application::WatchContent() {
    engine::InputSystem::Of(*_world).Fed.Subscribe([this](const engine::InputEvent& e) {
        if (e.kind == engine::InputEventKind::KeyDown && e.key == static_cast<int>(engine::KeyCode::F5)) _reloadAsked = true;
    });
}

void Application::BetweenFrames() {
    if (std::exchange(_reloadAsked, false)) {
        // F5 already picks up whatever is on disk. Marking it as seen keeps the next poll from
        // reloading for the same edit.
        if (_contentWatch) _contentWatch->MarkSeen();
        ReloadContent();
    } else if (_contentWatch && _contentWatch->Poll(ContentWatch::Clock::now())) {
        ReloadContent();
    }
}

// Checks the new content first, then takes the game down as on quitting and starts it again from
// the save. Nothing is torn down until the check has passed, so a bad edit leaves the running game
// untouched.
void Application::ReloadContent() {
#ifdef JH_HAS_WINDOW
    const auto began = std::chrono::steady_clock::now();
    const std::filesystem::path assets = AssetsDir();
    const std::vector<std::string> problems = ContentProblems(assets);
    if (!problems.empty()) {
        for (const auto& p : problems) engine::Log::Error("[App] Content: {}", p);
        engine::Log::Warning("[App] The edit was not applied: {} problem(s); the game keeps the content it had", problems.size());
        // Kept on screen until the next reload (clean or not) replaces it: the content on disk
        // stays broken until the designer fixes it.
        if (_window) _window->Notify(RefusedContentNotice(problems), 24 * 3600);
        return;
    }
    engine::Log::Info("[App] Reloading the content from {}", assets.string());
    // The game as on quitting: everything pending reaches the save, then the world and the
    // services built on the old content go.
    engine::World::Guard("ApplicationQuit", [&] { _world->ApplicationQuit.Invoke(); });
    _playtest.reset();
    _recorder.reset();
    // The window outlives the world and must let go of it before the next line destroys it.
    _window->DetachWorld();
    _world.reset();
    // The world went first because its objects may still use the services while they are
    // destroyed. The save is closed after that, and the boot that owns it goes last.
    _unwritten += _boot->CloseSave();
    _boot.reset();
    if (_analytics) {
        _analytics->Shutdown();
        // Detaching also clears the hub's started flag, so the client StartGame makes next can be
        // started in its turn.
        game::MetricsHub::Instance().SetClient(nullptr);
        _analytics.reset();
    }
    // The preferences object lives on through the reload. Writing it now makes the file read below
    // match the values the new game starts with.
    _prefs->SaveIfDirty();
    _gameSceneLoaded = false;
    // The cached line must go with its store: the new store might show the same revision number,
    // and the old line would then pass for current.
    _stateLine.clear();
    _stateRevision = 0;
    // The same game again on the new content, from the save as it is now. The run's recording
    // for reports starts over here too, from that save: a replay of a report plays from the
    // reload on, against the content it was recorded with.
    ++_reloads;
    MakeWorld();
    _window->AttachWorld(*_world);
    // Taken after the old save is closed and before StartGame opens it again, so the recording
    // starts from exactly what the new game will load.
    _recordedSave = CaptureSave(_dataDir / "save.db");
    {
        std::ifstream prefs(_dataDir / "prefs.json", std::ios::binary);
        std::ostringstream text;
        text << prefs.rdbuf();
        _recordedPrefs = text.str();
    }
    _frameClock.Set(_systemClock.UtcNow());
    StartRecording({static_cast<float>(_options.windowWidth), static_cast<float>(_options.windowHeight)}, _frameClock);
    if (!StartGame(_frameClock, true)) {
        engine::Log::Error("[App] The game could not start again on the new content");
        _window->Notify("The game could not start on the new content; see the log", 12);
    }
    WatchContent();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    engine::Log::Info("[App] Content reloaded ({} so far) in {:.0f} ms; the recording for reports starts again here", _reloads,
                      ms);
    _window->Notify("Content reloaded", 1.5);
#endif
}

// Does its work once, and nothing at all if no world was made, as after a content check or a
// refused start. The order carries the meaning: quit handlers and reports need the game alive, the
// world goes before the services, and the log closes last.
void Application::Shutdown() {
    if (_shutDown || !_world) return;
    _shutDown = true;
    // Quit: everything pending reaches the disk before the process ends.
    engine::World::Guard("ApplicationQuit", [&] { _world->ApplicationQuit.Invoke(); });
    _stallWatch.reset();
    _dialogAutoplay.reset();
    _botsAutoplay.reset();
    _tasksAutoplay.reset();
    _moneyAutoplay.reset();
    _tutorialAutoplay.reset();
    _playtest.reset();
    _window = nullptr;
    if (_reporter && !_replayer && _escaped.empty()) {
        // Errors of the last frame are reported with the state it left.
        _reporter->SetState(FrameState(), static_cast<std::uint64_t>(_framesBegun));
        HandleReports();
    }
    if (_recordFile) {
        // An error that escaped is stored as the recording's end, so that a replay knows the run
        // broke off in its last frame.
        const RecordingEnd end = _escaped.empty() ? RecordingEnd{} : RecordingEnd{RecordingEnd::Kind::Fault, _escaped};
        if (!_recordFile->Finish(end))
            engine::Log::Error("[App] The recording {} could not be written whole", _options.record.string());
        engine::Log::Info("[App] Recorded {} frames to {}", _recordFile->Frames(), _options.record.string());
    }
    if (_replayer) engine::Log::Info("[App] Replayed {} of {} frames", _replayer->FramesPlayed(), _replayer->FramesTotal());
    _bonusAutoplay.reset();
    _progression.reset();
    _autoplay.reset();
    _recorder.reset();
    _recordFile.reset();
    _replayer.reset();
    _report.reset();
    _bench.reset();
    // Objects of the world may use the services to the end, so the world goes first. Only then is
    // the save closed, and its count of lost changes is what Run reports.
    _world.reset();
    if (_boot) _unwritten = _boot->CloseSave();
    _boot.reset();
    if (_analytics) {
        _analytics->Shutdown();
        game::MetricsHub::Instance().SetClient(nullptr);
        _analytics.reset();
    }
    // Written after the game is gone, so a setting changed during the teardown is still kept.
    if (_prefs) _prefs->SaveIfDirty();
    if (_reporter) {
        // The writer finishes the reports asked for, keeps the newest few and ends.
        for (const std::string& answer : _reporter->Finish()) Announce(answer);
        _reporter.reset();
    }
    engine::Log::Shutdown();
}

}  // namespace app
