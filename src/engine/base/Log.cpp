/*
 * Sends messages to stderr and, if Init was given a folder, to a log file, through one logger
 * shared by the whole process. A message that comes before Init makes Logger build a console-only
 * logger, which Init later replaces. Warning and Error also count their messages and keep the
 * latest text, even when quiet mode stops the output.
 */
#include "engine/base/Log.h"

#include "engine/base/DataFile.h"

#include <fcntl.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <atomic>
#include <ctime>
#include <mutex>

namespace engine {
namespace {
std::shared_ptr<spdlog::logger> g_logger;
std::atomic<int> g_errors{0};
std::atomic<int> g_warnings{0};
std::atomic<bool> g_quiet{false};
// Guards the two strings below; the counters and flags are atomic and need no lock.
std::mutex g_lastMutex;
std::string g_lastError;
std::string g_lastWarning;
std::filesystem::path g_filePath;
std::atomic<void (*)(std::string_view)> g_errorListener{nullptr};

// The log file, opened by the data-file rules (never through a link) and appended to.
class DataFileSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    // Takes ownership of the descriptor, which the destructor closes.
    explicit DataFileSink(int fd) : _fd(fd) {}
    ~DataFileSink() override { close(_fd); }

protected:
    // base_sink calls this with its mutex held, so lines from different threads do not mix even
    // when one needs several writes.
    void sink_it_(const spdlog::details::log_msg& msg) override {
        spdlog::memory_buf_t line;
        formatter_->format(msg, line);
        for (std::size_t done = 0; done < line.size();) {
            const ssize_t n = write(_fd, line.data() + done, line.size() - done);
            if (n <= 0) return;  // a log that cannot be written does not stop the game
            done += static_cast<std::size_t>(n);
        }
    }
    // Nothing is buffered here: each line has already gone to write.
    void flush_() override {}

private:
    int _fd;
};

spdlog::logger& Logger() {
    if (!g_logger) {
        auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        g_logger = std::make_shared<spdlog::logger>("junkhauler", console);
        g_logger->set_pattern("%H:%M:%S.%e %^%l%$ %v");
        g_logger->set_level(spdlog::level::info);
    }
    return *g_logger;
}
}  // namespace

void Log::Init(const std::filesystem::path& logDir, bool verbose) {
    // Cleared first, so FilePath returns an empty path when no file is asked for or it cannot be
    // opened.
    g_filePath.clear();
    auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    console->set_pattern("%H:%M:%S.%e %^%l%$ %v");
    std::vector<spdlog::sink_ptr> sinks{console};
    if (!logDir.empty()) {
        std::string error;
        std::time_t now = std::time(nullptr);
        std::tm tm{};
        localtime_r(&now, &tm);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
        const auto path = logDir / (std::string("junkhauler-") + stamp + ".log");
        // The folder must come first, because O_CREAT creates the file but not the folders above
        // it. If either step fails, fd is -1, `error` holds the reason and logging goes on with
        // the console alone.
        const int fd = EnsureDataFolder(logDir, &error) ? OpenDataFile(path, O_WRONLY | O_APPEND | O_CREAT, &error) : -1;
        if (fd >= 0) {
            auto file = std::make_shared<DataFileSink>(fd);
            g_filePath = path;
            file->set_pattern("%Y-%m-%d %H:%M:%S.%e %l %v");
            sinks.push_back(file);
        } else {
            // Printed directly, since the new logger does not exist yet.
            fmt::print(stderr, "Cannot open log file in {}: {}\n", logDir.string(), error);
        }
    }
    g_logger = std::make_shared<spdlog::logger>("junkhauler", sinks.begin(), sinks.end());
    g_logger->set_level(verbose ? spdlog::level::debug : spdlog::level::info);
    g_logger->flush_on(spdlog::level::warn);
    if (g_quiet) console->set_level(spdlog::level::off);
}

void Log::Shutdown() {
    if (g_logger) g_logger->flush();
}
void Log::Flush() {
    if (g_logger) g_logger->flush();
}
std::filesystem::path Log::FilePath() { return g_filePath; }
void Log::SetErrorListener(void (*listener)(std::string_view)) { g_errorListener = listener; }

void Log::Debug(std::string_view message) {
    if (!g_quiet) Logger().debug(message);
}
void Log::Info(std::string_view message) {
    if (!g_quiet) Logger().info(message);
}
void Log::Warning(std::string_view message) {
    // Counted before the quiet check, so WarningCount and LastWarning also cover messages that
    // were not shown.
    ++g_warnings;
    {
        std::lock_guard lock(g_lastMutex);
        g_lastWarning = message;
    }
    if (!g_quiet) Logger().warn(message);
}
void Log::Error(std::string_view message) {
    ++g_errors;
    {
        std::lock_guard lock(g_lastMutex);
        g_lastError = message;
    }
    if (!g_quiet) Logger().error(message);
    // Called after g_lastMutex is released, so a listener may call LastError without a deadlock.
    // It runs on the thread that logged the error, in quiet mode too. The pointer is loaded once,
    // so a change by another thread cannot make it null between the test and the call.
    if (auto* listener = g_errorListener.load()) listener(message);
}
int Log::ErrorCount() { return g_errors; }
int Log::WarningCount() { return g_warnings; }
std::string Log::LastError() {
    // The lock is held while the returned copy is made, so another thread's Error cannot change
    // the string halfway.
    std::lock_guard lock(g_lastMutex);
    return g_lastError;
}
std::string Log::LastWarning() {
    std::lock_guard lock(g_lastMutex);
    return g_lastWarning;
}
void Log::SetQuiet(bool quiet) { g_quiet = quiet; }

}  // namespace engine
