#include "app/Application.h"

#include "app/BalanceReport.h"
#include "app/ContentDigest.h"
#include "app/RunRecorder.h"
#include "app/SaveSnapshot.h"
#include "app/WorldBench.h"
#include "economy/GameResourcesType.h"
#include "economy/IExperienceService.h"
#include "economy/IPlayerResourceService.h"
#include "engine/scene/Container.h"
#include "engine/ui/UiSystem.h"

#include "analytics/MetricsHub.h"
#include "autoplay/AutoplayPolicy.h"
#include "autoplay/BonusAutoplay.h"
#include "autoplay/ProgressionAutoplay.h"
#include "autoplay/TutorialAutoplay.h"
#include "boot/BonusDataCheck.h"
#include "boot/EngineDataCheck.h"
#include "boot/GameBootstrap.h"
#include "boot/LocalizationDataCheck.h"
#include "boot/TruckDataCheck.h"
#include "boot/TutorialDataCheck.h"
#include "boot/UiDataCheck.h"
#include "boot/WorldDataCheck.h"
#include "bots/BotsAutoplay.h"
#include "bots/BotsDataCheck.h"
#include "economy/EconomyDataCheck.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "monetization/MonetizationAutoplay.h"
#include "monetization/MonetizationComponents.h"
#include "platform/AnalyticsSettings.h"
#include "platform/LocalAnalyticsClient.h"
#include "tasks/GameTasksContainer.h"
#include "tasks/TasksAutoplay.h"
#include "truck/PlayerInstanceController.h"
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
#include <sstream>

#ifndef JH_VERSION
#define JH_VERSION "dev"
#endif

namespace app {

namespace {
std::atomic<bool> g_quit{false};
}
void RequestQuit() { g_quit = true; }
bool QuitRequested() { return g_quit; }

std::filesystem::path AssetsDir() {
    if (const char* env = std::getenv("JH_ASSETS"); env && *env) return env;
    // Next to the executable when installed, else the source tree the build came from.
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && std::filesystem::exists(exe.parent_path() / "assets" / "catalog.json")) return exe.parent_path() / "assets";
    return JH_ASSETS_DIR;
}

std::vector<std::string> ContentProblems(const std::filesystem::path& assets) {
    std::vector<std::string> problems;
    game::CheckEngineData(assets, problems);
    game::CheckEconomyData(assets, problems);
    game::GameBootstrap::CheckData(assets, problems);
    game::CheckWorldData(assets, problems);
    game::CheckTruckData(assets, problems);
    game::CheckBonusData(assets, problems);
    game::CheckBotsData(assets, problems);
    game::CheckTasksData(assets, problems);
    game::CheckMonetizationData(assets, problems);
    game::CheckLocalizationData(assets, problems);
    game::CheckTutorialData(assets, problems);
    game::CheckUiData(assets, problems);
    return problems;
}

namespace {
// A 64-bit hash of everything the content check reads, and of the program doing the check: a start
// with the same bytes (same paths, sizes, times and contents) and the same build passed before.
std::uint64_t ContentCheckKey(const std::filesystem::path& assets) {
    namespace fs = std::filesystem;
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    auto mix = [&h](const void* data, std::size_t n) {
        auto* p = static_cast<const unsigned char*>(data);
        std::size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            std::uint64_t w;
            std::memcpy(&w, p + i, 8);
            h = (h ^ (w * 0xFF51AFD7ED558CCDull)) * 0xC4CEB9FE1A85EC53ull;
            h ^= h >> 29;
        }
        for (; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
        h = (h ^ n) * 0x100000001B3ull;
    };
    auto mixFile = [&mix](const fs::path& file) {
        std::error_code ec;
        const auto size = fs::file_size(file, ec);
        const auto time = fs::last_write_time(file, ec).time_since_epoch().count();
        const std::string name = file.generic_string();
        mix(name.data(), name.size());
        mix(&size, sizeof size);
        mix(&time, sizeof time);
    };
    const std::string version = JH_VERSION;
    mix(version.data(), version.size());
    std::error_code ec;
    if (auto exe = fs::read_symlink("/proc/self/exe", ec); !ec) mixFile(exe);
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(assets, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file()) files.push_back(it->path());
    if (ec) return 0;
    std::sort(files.begin(), files.end());
    std::string bytes;
    for (const auto& f : files) {
        mixFile(f);
        // One read of the whole file (a character-by-character copy was most of a warm start's check).
        std::ifstream in(f, std::ios::binary | std::ios::ate);
        const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
        bytes.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
        in.seekg(0);
        if (!bytes.empty() && !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
            bytes.resize(static_cast<std::size_t>(in.gcount()));
        mix(bytes.data(), bytes.size());
    }
    return h;
}

std::string ContentCheckRecord(std::uint64_t key) { return fmt::format("content clean {:016x}\n", key); }
}  // namespace

std::vector<std::string> StartContentProblems(const std::filesystem::path& assets, const std::filesystem::path& cacheDir) {
    const std::uint64_t key = cacheDir.empty() ? 0 : ContentCheckKey(assets);
    const std::filesystem::path record = cacheDir / "content-check";
    if (key) {
        std::ifstream in(record, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (text == ContentCheckRecord(key)) return {};
    }
    std::vector<std::string> problems = ContentProblems(assets);
    if (problems.empty() && key) {
        // Written aside and renamed, so a torn write leaves no record that matches.
        std::error_code ec;
        std::filesystem::create_directories(cacheDir, ec);
        std::filesystem::path tmp = record;
        tmp += ".tmp";
        {
            std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
            out << ContentCheckRecord(key);
            out.close();
            if (out) std::filesystem::rename(tmp, record, ec);
        }
        std::filesystem::remove(tmp, ec);
    }
    return problems;
}

int CheckData(const std::filesystem::path& assets) {
    const std::vector<std::string> problems = ContentProblems(assets);
    for (auto& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
    if (problems.empty()) {
        std::printf("All authored content in %s is valid.\n", assets.c_str());
        return 0;
    }
    std::fprintf(stderr, "%zu problem(s) in the authored content.\n", problems.size());
    return 1;
}

Application::Application(Options options) : _options(std::move(options)) {
    _dataDir = _options.dataDir.empty() ? DefaultDataDir() : _options.dataDir;
    // Simulated time starts on a whole second: the save keeps whole seconds, so a start at an odd
    // millisecond would shift every stored timer by a fraction and make two runs of one seed differ.
    _simulatedClock.Set(std::chrono::floor<std::chrono::seconds>(_systemClock.UtcNow()));
}

Application::~Application() { Shutdown(); }

bool Application::ShouldStop(long long frames, double seconds) const {
    if (QuitRequested()) return true;
    if (_options.frames && frames >= *_options.frames) return true;
    if (_options.seconds && seconds >= *_options.seconds - 1e-9) return true;
    return false;
}

int Application::Run() {
    if (_options.checkData) return CheckData(AssetsDir());
    // Broken content would start a game that never reaches its scene, or plays on a stand-in
    // table: refuse it at once, with the lines --check-data prints.
    if (const std::vector<std::string> problems = StartContentProblems(AssetsDir(), _dataDir / "cache"); !problems.empty()) {
        for (const auto& p : problems) std::fprintf(stderr, "junkhauler: %s\n", p.c_str());
        std::fprintf(stderr, "junkhauler: %zu problem(s) in the authored content in %s; run --check-data after fixing them\n",
                     problems.size(), AssetsDir().c_str());
        return 1;
    }
    game::DialogType openDialog = game::DialogType::NONE;
    if (!_options.openDialog.empty() &&
        (!game::TryParseDialogType(_options.openDialog, openDialog) || openDialog == game::DialogType::NONE)) {
        std::fprintf(stderr, "junkhauler: --open-dialog: '%s' is no dialog type\n", _options.openDialog.c_str());
        return 2;
    }
    std::unique_ptr<RunRecording> replay;
    if (!_options.replay.empty()) {
        replay = std::make_unique<RunRecording>();
        if (int code = PrepareReplay(*replay)) return code;
    } else if (!_options.record.empty()) {
        // The save and settings as they are before the game touches them: a replay starts here.
        _recordedSave = CaptureSave(_dataDir / "save.db");
        std::ifstream prefs(_dataDir / "prefs.json", std::ios::binary);
        std::ostringstream text;
        text << prefs.rdbuf();
        _recordedPrefs = text.str();
    }
    _prefs = std::make_unique<engine::Preferences>(_dataDir / "prefs.json");
    _prefs->Load();
    _world = std::make_unique<engine::World>();
    _world->Rng().Seed(_options.seed);
    _world->SetTimeScale(static_cast<float>(_options.timeScale));
    if (!_options.startAt.empty()) _world->OwnSystem(std::make_unique<game::StartPlace>(game::StartPlace{_options.startAt}));
    engine::Log::Info("[App] Data directory {}", _dataDir.string());
    if (replay) {
        const auto start = FromUtcMs(replay->header.startUtcMs);
        _simulatedClock.Set(start);
        _frameClock.Set(start);
        if (replay->header.screen.x > 0 && replay->header.screen.y > 0) {
            engine::UiSystem::Of(*_world).SetScreenSize(replay->header.screen);
            _options.windowWidth = static_cast<int>(replay->header.screen.x);
            _options.windowHeight = static_cast<int>(replay->header.screen.y);
        }
        _replayer = std::make_unique<RunReplayer>(*_world, std::move(*replay));
        engine::Log::Info("[App] Replaying {} frames from {}", _replayer->FramesTotal(), _options.replay.string());
    }
    int code = _options.headless ? RunHeadless() : RunWindowed();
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

int Application::PrepareReplay(RunRecording& rec) {
    try {
        rec = ReadRunRecording(_options.replay);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "junkhauler: %s\n", e.what());
        return 1;
    }
    const auto& h = rec.header;
    if (h.gameVersion != JH_VERSION) {
        std::fprintf(stderr, "junkhauler: %s was recorded by version %s; this is version %s, so it cannot be replayed\n",
                     _options.replay.c_str(), h.gameVersion.c_str(), JH_VERSION);
        return 1;
    }
    std::string digest;
    try {
        digest = ContentDigest(AssetsDir());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "junkhauler: %s\n", e.what());
        return 1;
    }
    if (digest != h.contentDigest) {
        std::fprintf(stderr,
                     "junkhauler: %s was recorded against other content (digest %s, this game's is %s), so it cannot be "
                     "replayed\n",
                     _options.replay.c_str(), h.contentDigest.c_str(), digest.c_str());
        return 1;
    }
    // The run exactly as it was recorded, from the save and settings it started with.
    _options.seed = h.seed;
    _options.timeScale = h.timeScale;
    _options.autoplay = h.autoplay;
    try {
        if (h.save) RestoreSave(*h.save, _dataDir / "save.db");
        if (!h.preferences.empty()) {
            std::ofstream prefs(_dataDir / "prefs.json", std::ios::binary | std::ios::trunc);
            prefs << h.preferences;
            if (!prefs) throw std::runtime_error("cannot write " + (_dataDir / "prefs.json").string());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "junkhauler: %s\n", e.what());
        return 1;
    }
    return 0;
}

void Application::StartRecording(engine::Vec2 screen, const engine::IClock& clock) {
    if (_options.record.empty()) return;
    RecordingHeader h;
    h.gameVersion = JH_VERSION;
    h.contentDigest = ContentDigest(AssetsDir());
    h.seed = _options.seed;
    h.timeScale = _options.timeScale;
    h.autoplay = _options.autoplay;
    h.screen = screen;
    h.startUtcMs = ToUtcMs(clock.UtcNow());
    h.save = std::move(_recordedSave);
    h.preferences = std::move(_recordedPrefs);
    _recorder = std::make_unique<RunRecorder>(*_world, _options.record, h);
    engine::Log::Info("[App] Recording this run to {}", _options.record.string());
}

bool Application::BeforeFrame(double& delta, engine::ManualClock& clock, bool sampleSystemClock) {
    if (_replayer) return _replayer->BeforeFrame(delta, clock);
    if (_recorder) {
        if (sampleSystemClock) clock.Set(_systemClock.UtcNow());
        _recorder->BeforeFrame(delta, clock);
    }
    return true;
}

void Application::PrintStateSummary() {
    if (!_boot || (!_recorder && !_replayer)) return;
    auto& c = _boot->AppContainer();
    auto* resources = c.TryResolve<game::IPlayerResourceService>();
    auto* experience = c.TryResolve<game::IExperienceService>();
    if (!resources || !experience) return;
    std::printf("state: money=%.0f gold=%.0f level=%d experience into the level=%lld\n",
                resources->GetResourceAmount(game::GameResourcesType::MONEY),
                resources->GetResourceAmount(game::GameResourcesType::GOLD), experience->CurrentLevel(),
                static_cast<long long>(experience->GetReceivedExperienceForNextLevel()));
    std::fflush(stdout);
}

bool Application::StartGame(const engine::IClock& clock, bool interactive) {
    _world->SetClock(clock);
    _analytics = std::make_unique<platform::LocalAnalyticsClient>(_dataDir / "analytics.jsonl", clock);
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
    boot.interactive = interactive && !_options.autoplay;
    if (_options.autoplay) {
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
    boot.appVersion = JH_VERSION;
    if (!_options.openDialog.empty())
        _world->Scenes().SceneLoaded.Subscribe([this](engine::Scene& scene) {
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
    return true;
}

void Application::StartAutoplay() {
    _bonusAutoplay.reset();
    _autoplay.reset();
    _progression.reset();
    _botsAutoplay.reset();
    _tasksAutoplay.reset();
    _moneyAutoplay.reset();
    _tutorialAutoplay.reset();
    auto* truck = _world->FindObjectOfType<game::PlayerInstanceController>();
    if (truck && !truck->Instance()) {
        engine::Log::Warning("[App] The player's truck was not built; autoplay has nothing to drive");
        return;
    }
    if (truck) {
        _tasksAutoplay = std::make_unique<game::TasksAutoplay>(*_world);
        _moneyAutoplay = std::make_unique<game::MonetizationAutoplay>(*_world);
    }
    if (!_options.report.empty() && !_report && _boot) {
        auto& c = _boot->AppContainer();
        auto* resources = c.TryResolve<game::IPlayerResourceService>();
        auto* experience = c.TryResolve<game::IExperienceService>();
        if (resources && experience) {
            _report = std::make_unique<BalanceReport>(*resources, *experience, _options.seed);
            _reportStart = _world->GetTime().time;
        }
    }
    // With a world of locations the progression driver leads (upgrades, gates, new places).
    _progression = game::ProgressionAutoplay::Create(*_world);
    if (_progression) _bonusAutoplay = game::BonusAutoplay::Create(*_world, *_progression);
    if (truck) _tutorialAutoplay = game::TutorialAutoplay::Create(*_world);
    if (_progression && _tutorialAutoplay)
        _progression->SetUpgradeGate([tutorial = _tutorialAutoplay.get()] { return tutorial->AllowsOwnUpgrades(); });
    if (_progression) {
        if (game::MonetizationAutoplay* money = _moneyAutoplay.get())
            _progression->SetDetour([money](engine::Vec3 from, engine::Vec3& to) { return money->Detour(from, to); });
        _botsAutoplay = game::BotsAutoplay::Create(*_world);
        engine::Log::Info("[App] Autoplay is driving the truck through the world");
        return;
    }
    auto* player = _world->FindObjectOfType<game::PlayerInstanceController>();
    auto* exchanger = _world->FindObjectOfType<game::ExchangerInteractiveObject>();
    if (!player || !exchanger) return;  // not the game scene
    _autoplay = std::make_unique<game::AutoplayPolicy>(*_world, *player, exchanger->ExchangeAreaCenter());
    engine::Log::Info("[App] Autoplay is driving the truck");
}

void Application::PrintAutoplaySummary() {
    if (!_options.autoplay) return;
    std::string extra = _tasksAutoplay ? " | " + _tasksAutoplay->Summary() : std::string();
    if (_bonusAutoplay) extra += " | " + _bonusAutoplay->Summary();
    if (_botsAutoplay) extra += " | bots: " + _botsAutoplay->Summary();
    if (_moneyAutoplay) extra += " | " + _moneyAutoplay->Summary();
    if (_tutorialAutoplay) extra += " | " + _tutorialAutoplay->Summary();
    if (_progression)
        std::printf("autoplay: %s%s\n", _progression->Summary().c_str(), extra.c_str());
    else if (_autoplay)
        std::printf("autoplay: %s%s\n", _autoplay->Summary().c_str(), extra.c_str());
    else
        std::printf("autoplay: the game scene with the player's truck was never reached\n");
    std::fflush(stdout);
}

int Application::RunHeadless() {
    // Simulated UTC time advances with the frames, so wall-clock timers behave as in play.
    StartRecording(engine::UiSystem::Of(*_world).ScreenSize(), _simulatedClock);
    if (_options.benchWorld) _bench = std::make_unique<WorldBench>(*_world);
    if (!StartGame(_simulatedClock, false)) return 1;
    long long frames = 0;
    double seconds = 0;
    auto start = std::chrono::steady_clock::now();
    // The benchmark counts its game seconds from the game scene on.
    while (!ShouldStop(frames, _bench ? _bench->CountedSeconds(seconds) : seconds)) {
        double dt = 1.0 / 60.0;
        if (!_replayer) _simulatedClock.AdvanceSeconds(dt);
        if (!BeforeFrame(dt, _simulatedClock, false)) break;
        if (_bench) _bench->BeforeFrame();
        _world->Frame(dt);
        if (_bench) _bench->AfterFrame(dt * _world->GetTime().timeScale);
        ++frames;
        seconds += dt * _world->GetTime().timeScale;
        if (_report) _report->Update(_world->GetTime().time - _reportStart);
    }
    double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    engine::Log::Info("[App] Headless run: {} frames, {:.1f} game seconds in {:.2f} s", frames, seconds, real);
    PrintAutoplaySummary();
    PrintStateSummary();
    if (_bench) {
        std::fputs(_bench->Report().c_str(), stdout);
        std::fflush(stdout);
    }
    if (!_options.report.empty()) {
        if (!_report) {
            std::fprintf(stderr, "junkhauler: no balance report: the game scene was never reached\n");
            return 1;
        }
        try {
            _report->Write(_options.report, _world->GetTime().time - _reportStart);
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
    WindowRun window(*_world, _options, /*liveInput=*/!_replayer);
    if (window.Open()) {
        // Recording or replaying, the clock is read once a frame so a replay can give the same readings.
        const bool sampled = _recorder || _replayer || !_options.record.empty();
        if (sampled && !_replayer) _frameClock.Set(_systemClock.UtcNow());
        StartRecording({static_cast<float>(_options.windowWidth), static_cast<float>(_options.windowHeight)}, _frameClock);
        if (!StartGame(sampled ? static_cast<const engine::IClock&>(_frameClock) : _systemClock, true)) return 1;
        int code = window.Loop([this](long long frames, double seconds) { return ShouldStop(frames, seconds); },
                               [this](double& dt) { return BeforeFrame(dt, _frameClock, true); });
        PrintAutoplaySummary();
        PrintStateSummary();
        return code;
    }
#else
    engine::Log::Warning("[App] This build has no window backend");
#endif
    if (std::string conflict = HeadlessConflict(_options); !conflict.empty()) {
        std::fprintf(stderr, "junkhauler: no usable display: %s\n", conflict.c_str());
        return 2;
    }
    std::fprintf(stderr, "No usable display: running headless.\n");
    return RunHeadless();
}

void Application::Shutdown() {
    if (_shutDown || !_world) return;
    _shutDown = true;
    // Quit: everything pending reaches the disk before the process ends.
    engine::World::Guard("ApplicationQuit", [&] { _world->ApplicationQuit.Invoke(); });
    _botsAutoplay.reset();
    _tasksAutoplay.reset();
    _moneyAutoplay.reset();
    _tutorialAutoplay.reset();
    if (_recorder) {
        std::size_t frames = _recorder->Finish();
        engine::Log::Info("[App] Recorded {} frames to {}", frames, _options.record.string());
    }
    if (_replayer) engine::Log::Info("[App] Replayed {} of {} frames", _replayer->FramesPlayed(), _replayer->FramesTotal());
    _bonusAutoplay.reset();
    _progression.reset();
    _autoplay.reset();
    _recorder.reset();
    _replayer.reset();
    _report.reset();
    _bench.reset();
    _world.reset();
    if (_boot) _unwritten = _boot->CloseSave();
    _boot.reset();
    if (_analytics) {
        _analytics->Shutdown();
        game::MetricsHub::Instance().SetClient(nullptr);
        _analytics.reset();
    }
    if (_prefs) _prefs->SaveIfDirty();
    engine::Log::Shutdown();
}

}  // namespace app
