#pragma once
// CrashReporter: every fault of a run arrives with the run that caused it. The run's recording is
// kept in memory shared with a small writer process forked at start (before any thread exists);
// on a fatal signal the handler only hands the writer a fixed-size request through a pipe and
// waits for it, so nothing unsafe runs in the crashed process; an escaped exception, an error the
// loop caught (once per kind) and a report asked for by the player go the same way without the
// signal. In a replay it keeps no recording and only says so when the replay meets a fault again.
#include "app/RunRecording.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class SessionRecording;
struct CrashReporterShared;

class CrashReporter {
public:
    enum class Mode { Record, Replay };
    enum class Fault { Signal, Exception, Error, OnDemand };

    struct Setup {
        std::filesystem::path dataDir;
        std::filesystem::path logFile;  // the session's log file; empty when there is none
        std::filesystem::path assetsDir;
        std::string version;
    };

    CrashReporter(Mode mode, Setup setup);
    // The writer finishes what it was asked, keeps the newest kKeptReports reports and exits.
    ~CrashReporter();
    CrashReporter(const CrashReporter&) = delete;
    CrashReporter& operator=(const CrashReporter&) = delete;

    static constexpr std::size_t kKeptReports = 10;
    // The bound of the recording in memory (virtual; only what is written is taken).
    static constexpr std::size_t kRegionBytes = 64u << 20;

    // Forks the writer (Record) and installs the fatal-signal handlers. Call before any thread
    // starts. False (with a log line) when reports are not possible; the game goes on.
    bool Start();

    // Record: the recording starts over with this header (an empty content digest is filled by
    // the writer, which reads the content in the background), then one call a frame.
    void BeginRecording(const RecordingHeader& header);
    void RecordFrame(const RecordedFrame& frame);
    // The state line after `framesDone` frames, kept for a fault in the next frame.
    void SetState(std::string_view stateLine, std::uint64_t framesDone);
    std::string State() const;
    std::uint64_t FramesDone() const;
    void SetGlRenderer(std::string_view renderer);
    // Bytes of the recording kept so far.
    std::size_t RecordingBytes() const;

    // Record: a report of the run so far. `what` describes the fault. With `wait` the call
    // returns once it is written (its folder, or none); else the answer comes from TakeAnswers.
    std::optional<std::filesystem::path> Request(Fault fault, std::string_view what, bool wait);
    // Reports written since the last call: the folder, or "!" and why it could not be written.
    std::vector<std::string> TakeAnswers();
    // No more requests: waits for the writer to finish and end; the answers it still gave.
    std::vector<std::string> Finish();

private:
    void WriterMain();
    bool SendRequest(Fault fault, std::string_view what);
    friend void OnFatalSignal(int, void*, void*);

    Mode _mode;
    Setup _setup;
    CrashReporterShared* _shared = nullptr;
    std::unique_ptr<SessionRecording> _recording;
    int _requestFd = -1;  // to the writer
    int _answerFd = -1;   // from the writer
    int _writerPid = -1;
    std::string _pendingAnswer;
    bool _warnedFull = false;
};

// The name of a fatal signal ("SIGSEGV"); "signal N" for others.
const char* FatalSignalName(int signal);

}  // namespace app
