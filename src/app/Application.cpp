#include "app/Application.h"

#include "analytics/MetricsHub.h"
#include "core/GameBootstrap.h"
#include "economy/EconomyDataCheck.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/SceneManager.h"
#include "truck/AutoplayPolicy.h"
#include "ui/ResetProgressDialog.h"
#include "truck/PlayerInstanceController.h"
#include "truck/TruckDataCheck.h"
#include "world/ExchangerInteractiveObject.h"
#include "world/ProgressionAutoplay.h"
#include "world/WorldDataCheck.h"
#include "engine/World.h"
#include "platform/AnalyticsSettings.h"
#include "platform/LocalAnalyticsClient.h"

#ifdef JH_HAS_WINDOW
#include "app/WindowRun.h"
#endif

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>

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

int CheckData(const std::filesystem::path& assets) {
    std::vector<std::string> problems;
    game::CheckEconomyData(assets, problems);
    game::GameBootstrap::CheckData(assets, problems);
    game::CheckWorldData(assets, problems);
    game::CheckTruckData(assets, problems);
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
    _prefs = std::make_unique<engine::Preferences>(_dataDir / "prefs.json");
    _prefs->Load();
    _world = std::make_unique<engine::World>();
    _world->Rng().Seed(_options.seed);
    _world->SetTimeScale(static_cast<float>(_options.timeScale));
    engine::Log::Info("[App] Data directory {}", _dataDir.string());
    int code = _options.headless ? RunHeadless() : RunWindowed();
    Shutdown();
    return code;
}

bool Application::StartGame(const engine::IClock& clock) {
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
    if (!_boot->Start(*_world, boot)) {
        engine::Log::Error("[App] The game could not start; see the messages above");
        return false;
    }
    return true;
}

void Application::StartAutoplay() {
    _autoplay.reset();
    _progression.reset();
    auto* truck = _world->FindObjectOfType<game::PlayerInstanceController>();
    if (truck && !truck->Instance()) {
        engine::Log::Warning("[App] The player's truck was not built; autoplay has nothing to drive");
        return;
    }
    // With a world of locations the progression driver leads (upgrades, gates, new places).
    _progression = game::ProgressionAutoplay::Create(*_world);
    if (_progression) {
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
    if (_progression) std::printf("autoplay: %s\n", _progression->Summary().c_str());
    else if (_autoplay) std::printf("autoplay: %s\n", _autoplay->Summary().c_str());
    else std::printf("autoplay: the game scene with the player's truck was never reached\n");
    std::fflush(stdout);
}

int Application::RunHeadless() {
    // Simulated UTC time advances with the frames, so wall-clock timers behave as in play.
    if (!StartGame(_simulatedClock)) return 1;
    const double dt = 1.0 / 60.0;
    long long frames = 0;
    double seconds = 0;
    auto start = std::chrono::steady_clock::now();
    while (!ShouldStop(frames, seconds)) {
        _simulatedClock.AdvanceSeconds(dt);
        _world->Frame(dt);
        ++frames;
        seconds += dt * _world->GetTime().timeScale;
    }
    double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    engine::Log::Info("[App] Headless run: {} frames, {:.1f} game seconds in {:.2f} s", frames, seconds, real);
    PrintAutoplaySummary();
    return 0;
}

int Application::RunWindowed() {
#ifdef JH_HAS_WINDOW
    WindowRun window(*_world, _options);
    if (window.Open()) {
        if (!StartGame(_systemClock)) return 1;
        int code = window.Loop([this](long long frames, double seconds) { return ShouldStop(frames, seconds); });
        PrintAutoplaySummary();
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
    _progression.reset();
    _autoplay.reset();
    _world.reset();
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
