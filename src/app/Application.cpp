#include "app/Application.h"

#include "economy/EconomyDataCheck.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/World.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <thread>

namespace app {

namespace {
std::atomic<bool> g_quit{false};
}
void RequestQuit() { g_quit = true; }
bool QuitRequested() { return g_quit; }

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
    for (auto& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
    if (problems.empty()) {
        std::printf("All authored content in %s is valid.\n", assets.c_str());
        return 0;
    }
    std::fprintf(stderr, "%zu problem(s) in the authored content.\n", problems.size());
    return 1;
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

int Application::RunHeadless() {
    // Simulated UTC time advances with the frames, so wall-clock timers behave as in play.
    _world->SetClock(_simulatedClock);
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
    return 0;
}

int Application::RunWindowed() {
    engine::Log::Warning("[App] The window backend is not available in this build; running headless");
    return RunHeadless();
}

void Application::Shutdown() {
    if (_shutDown || !_world) return;
    _shutDown = true;
    // Quit: everything pending reaches the disk before the process ends.
    engine::World::Guard("ApplicationQuit", [&] { _world->ApplicationQuit.Invoke(); });
    _world.reset();
    if (_prefs) _prefs->SaveIfDirty();
    engine::Log::Shutdown();
}

}  // namespace app
