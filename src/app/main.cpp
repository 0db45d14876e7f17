#include "app/Application.h"
#include "app/CommandLine.h"
#include "engine/base/Log.h"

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

    std::filesystem::path dataDir = o.dataDir.empty() ? app::DefaultDataDir() : o.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dataDir / "logs", ec);
    if (ec) {
        std::fprintf(stderr, "junkhauler: cannot create the data directory %s: %s\n", dataDir.c_str(), ec.message().c_str());
        return 1;
    }
    engine::Log::Init(dataDir / "logs", o.verbose);

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    app::Application application(o);
    return application.Run();
}
