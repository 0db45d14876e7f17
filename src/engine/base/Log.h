#pragma once
// Log: the engine's log at four levels, to the terminal and to a file in the data directory.
// Debug is for per-action traces (a haptic pulse, a dialog opening); shown with --verbose only.
#include <spdlog/fmt/fmt.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Log {
public:
    // Sets up the terminal sink and, when logDir is not empty, a file sink in it.
    static void Init(const std::filesystem::path& logDir, bool verbose = false);
    // Flushes and drops the sinks (end of run).
    static void Shutdown();
    // Writes what the sinks hold through to the file.
    static void Flush();
    // The session's log file; empty when the log goes to the terminal only.
    static std::filesystem::path FilePath();
    // Called after each error is logged, with its text, on the thread that logged it (a crash
    // reporter listens); one listener, none to remove it.
    static void SetErrorListener(void (*listener)(std::string_view message));

    static void Debug(std::string_view message);
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);

    template <typename... Args>
    static void Debug(fmt::format_string<Args...> f, Args&&... args) {
        Debug(std::string_view(fmt::format(f, std::forward<Args>(args)...)));
    }
    template <typename... Args>
    static void Info(fmt::format_string<Args...> f, Args&&... args) {
        Info(std::string_view(fmt::format(f, std::forward<Args>(args)...)));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> f, Args&&... args) {
        Warning(std::string_view(fmt::format(f, std::forward<Args>(args)...)));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> f, Args&&... args) {
        Error(std::string_view(fmt::format(f, std::forward<Args>(args)...)));
    }

    // Counts of messages so far; tests use them to see that an error was reported.
    static int ErrorCount();
    static int WarningCount();
    // The last error message logged (empty when none).
    static std::string LastError();
    static std::string LastWarning();
    // Silences the terminal sink (benchmarks, noisy tests); counts still update.
    static void SetQuiet(bool quiet);
};

}  // namespace engine
