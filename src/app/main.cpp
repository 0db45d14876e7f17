#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/DataDirLock.h"
#include "core/save/SqlManager.h"
#include "engine/base/DataFile.h"
#include "engine/base/Log.h"

#include <unistd.h>
#include <climits>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#ifndef JH_VERSION
#define JH_VERSION "dev"
#endif

namespace {
// How long the game may take to end after a quit signal before the watchdog ends it.
constexpr auto QuitGrace = std::chrono::seconds(10);
std::atomic<int> g_signals{0};

// The first signal asks the loop to end after its frame (everything is written on the way out);
// a second one, or the watchdog when the loop does not come round, ends the process at once.
void OnSignal(int) {
    app::RequestQuit();
    if (g_signals.fetch_add(1) > 0) {
        static const char line[] = "junkhauler: a second quit signal: ending at once\n";
        if (write(STDERR_FILENO, line, sizeof line - 1) < 0) {
        }
        _exit(1);
    }
}

void StartQuitWatchdog() {
    std::thread([] {
        while (!app::QuitRequested()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::this_thread::sleep_for(QuitGrace);
        std::fprintf(stderr, "junkhauler: the game did not end within %lld s of the quit request; ending it now\n",
                     static_cast<long long>(QuitGrace.count()));
        std::fflush(stderr);
        _exit(1);
    }).detach();
}

// Why the data directory cannot hold the game's files, or empty: a name the file system refuses
// (a part over 255 bytes, the whole over 4,096) or a save path longer than SQLite opens.
std::string DataDirPathProblem(const std::filesystem::path& dataDir) {
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(dataDir, ec);
    if (ec) return "cannot resolve the data directory " + dataDir.string() + ": " + ec.message();
    for (const auto& part : full)
        if (part.native().size() > NAME_MAX)
            return "a part of the data directory path is longer than " + std::to_string(NAME_MAX) +
                   " bytes: " + part.native().substr(0, 40) + "...";
    const std::size_t longest = (full / "save.db-journal").native().size();
    const std::size_t limit = std::min<std::size_t>(PATH_MAX - 1, game::SqlManager::MaxPathLength());
    if (longest > limit)
        return "the data directory path is too long for the save (" + std::to_string(longest) +
               " bytes with the file name; at most " + std::to_string(limit) + "): use a shorter --data-dir";
    return {};
}

int Run(int argc, char** argv);
}  // namespace

int main(int argc, char** argv) {
    // No failure of start-up ends the game with an abort: one line, exit code 1.
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "junkhauler: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "junkhauler: an unknown error ended the game\n");
    }
    return 1;
}

namespace {
int Run(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "junkhauler: %s\n", parsed.error.c_str());
        return 2;
    }
    app::Options& o = parsed.options;
    if (o.help) {
        std::fputs(app::HelpText().c_str(), stdout);
        return 0;
    }
    if (o.version) {
        std::printf("junkhauler %s\n", JH_VERSION);
        return 0;
    }

    if (o.checkData) {
        app::Application check(o);
        return check.Run();
    }
    std::error_code ec;
    if (!o.replay.empty()) {
        // A replay never touches the player's own save: it plays into an empty folder.
        if (o.dataDir.empty()) {
            std::string pattern = (std::filesystem::temp_directory_path(ec) / "junkhauler-replay-XXXXXX").string();
            if (!mkdtemp(pattern.data())) {
                std::fprintf(stderr, "junkhauler: cannot create a folder for the replay in %s\n", pattern.c_str());
                return 1;
            }
            o.dataDir = pattern;
            std::printf("Replaying into %s\n", pattern.c_str());
        } else if (engine::KindOf(o.dataDir / "save.db") != engine::FileKind::Missing) {
            std::fprintf(stderr, "junkhauler: %s already holds a save; a replay needs an empty --data-dir\n", o.dataDir.c_str());
            return 1;
        }
    }
    std::filesystem::path dataDir = o.dataDir.empty() ? app::DefaultDataDir() : o.dataDir;
    if (std::string problem = DataDirPathProblem(dataDir); !problem.empty()) {
        std::fprintf(stderr, "junkhauler: %s\n", problem.c_str());
        return 1;
    }
    std::filesystem::create_directories(dataDir, ec);
    if (!std::filesystem::is_directory(dataDir, ec)) {
        std::fprintf(stderr, "junkhauler: cannot create the data directory %s: %s\n", dataDir.c_str(),
                     ec ? ec.message().c_str() : "not a directory");
        return 1;
    }
    // Two copies on one directory would each overwrite the other's progress.
    app::DataDirLock lock(dataDir);
    if (!lock.Acquire()) {
        std::fprintf(stderr, "junkhauler: %s\n", lock.Error().c_str());
        return 1;
    }
    // A read-only directory still plays (from the save as it is); the log then goes to the terminal only.
    // The folders the game writes into are real folders, never links to elsewhere.
    const bool logs = engine::EnsureDataFolder(dataDir / "logs");
    engine::EnsureDataFolder(dataDir / "cache");
    engine::Log::Init(logs ? dataDir / "logs" : std::filesystem::path(), o.verbose);

    struct sigaction quit {};
    quit.sa_handler = OnSignal;
    sigemptyset(&quit.sa_mask);
    sigaction(SIGINT, &quit, nullptr);
    sigaction(SIGTERM, &quit, nullptr);

    app::Application application(o);
    application.SetThreadStarter(StartQuitWatchdog);
    // Whatever escapes the run is reported with the run (see CrashReporter), not left to abort.
    try {
        return application.Run();
    } catch (const std::exception& e) {
        return application.OnEscapedException(e.what());
    } catch (...) {
        return application.OnEscapedException("an exception of unknown type");
    }
}
}  // namespace
