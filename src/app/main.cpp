#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/DataDirLock.h"
#include "engine/base/Log.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#ifndef JH_VERSION
#define JH_VERSION "dev"
#endif

namespace {
void OnSignal(int) { app::RequestQuit(); }
}  // namespace

int main(int argc, char** argv) {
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
        } else if (std::filesystem::exists(o.dataDir / "save.db", ec)) {
            std::fprintf(stderr, "junkhauler: %s already holds a save; a replay needs an empty --data-dir\n", o.dataDir.c_str());
            return 1;
        }
    }
    std::filesystem::path dataDir = o.dataDir.empty() ? app::DefaultDataDir() : o.dataDir;
    std::filesystem::create_directories(dataDir, ec);
    if (!std::filesystem::is_directory(dataDir)) {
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
    std::filesystem::create_directories(dataDir / "logs", ec);
    engine::Log::Init(std::filesystem::is_directory(dataDir / "logs") ? dataDir / "logs" : std::filesystem::path(), o.verbose);

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    app::Application application(o);
    // Whatever escapes the run is reported with the run (see CrashReporter), not left to abort.
    try {
        return application.Run();
    } catch (const std::exception& e) {
        return application.OnEscapedException(e.what());
    } catch (...) {
        return application.OnEscapedException("an exception of unknown type");
    }
}
