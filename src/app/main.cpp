#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/DataDirLock.h"
#include "engine/Log.h"

#include <csignal>
#include <cstdio>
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
    const app::Options& o = parsed.options;
    if (o.help) {
        std::fputs(app::HelpText().c_str(), stdout);
        return 0;
    }
    if (o.version) {
        std::printf("junkhauler %s\n", JH_VERSION);
        return 0;
    }

    app::Application application(o);
    if (o.checkData) return application.Run();

    std::filesystem::path dataDir = o.dataDir.empty() ? app::DefaultDataDir() : o.dataDir;
    std::error_code ec;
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

    return application.Run();
}
