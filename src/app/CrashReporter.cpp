#include "app/CrashReporter.h"

#include "app/ContentDigest.h"
#include "app/CrashReportWriter.h"
#include "app/SessionRecording.h"
#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

#include <execinfo.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <ucontext.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <new>

namespace app {

namespace {

constexpr std::size_t kStateBytes = 320;
constexpr std::size_t kWhatBytes = 1600;
constexpr int kTraceDepth = 64;
constexpr int kWriterWaitMs = 20000;  // a crash waits this long for its report at most
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// One request to the writer: small enough for the pipe to carry it whole (PIPE_BUF).
struct WriterRequest {
    int fault = 0;
    std::uint64_t frames = 0;  // committed when asked
    std::uint64_t frameBytes = 0;
    std::uint64_t headerBytes = 0;
    std::uint64_t framesDone = 0;
    bool full = false;
    char state[kStateBytes] = {};
    char what[kWhatBytes] = {};
};
static_assert(sizeof(WriterRequest) <= PIPE_BUF, "a request must reach the writer in one write");

// Copies without allocating: used by the signal handler.
void CopyText(char* to, std::size_t size, const char* from, std::size_t n) {
    if (n >= size) n = size - 1;
    std::memcpy(to, from, n);
    to[n] = '\0';
}
void WriteAll(int fd, const char* text, std::size_t n) {
    while (n > 0) {
        ssize_t w = ::write(fd, text, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return;
        text += w;
        n -= static_cast<std::size_t>(w);
    }
}
void WriteText(int fd, const char* text) { WriteAll(fd, text, std::strlen(text)); }
// A whole number as text into buf, without allocating.
const char* Digits(std::uint64_t v, char (&buf)[24]) {
    char* p = buf + sizeof buf - 1;
    *p = '\0';
    do {
        *--p = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v);
    return p;
}

CrashReporter* g_reporter = nullptr;
std::atomic<int> g_entered{0};
std::atomic<int> g_outstanding{0};  // requests the writer has not answered yet
struct sigaction g_previous[NSIG];

}  // namespace

struct CrashReporterShared {
    SessionRecording::Committed committed;
    char state[2][kStateBytes] = {};
    std::atomic<int> stateSlot{0};
    std::atomic<std::uint64_t> framesDone{0};
    char glRenderer[256] = {};
    int depth = 0;
    void* trace[kTraceDepth] = {};
    std::uintptr_t stoppedAt = 0;  // the instruction the signal stopped (0 where unknown)
    std::atomic<int> crashAnswered{0};
    char crashAnswer[1024] = {};  // the crash report's folder, or "!" and why not
};

namespace {
constexpr std::size_t kHeadBytes = (sizeof(CrashReporterShared) + 4095) / 4096 * 4096;
std::uint8_t* RegionBytes(CrashReporterShared* s) { return reinterpret_cast<std::uint8_t*>(s) + kHeadBytes; }
}  // namespace

const char* FatalSignalName(int signal) {
    switch (signal) {
        case SIGSEGV:
            return "SIGSEGV";
        case SIGBUS:
            return "SIGBUS";
        case SIGFPE:
            return "SIGFPE";
        case SIGILL:
            return "SIGILL";
        case SIGABRT:
            return "SIGABRT";
        default:
            return "a fatal signal";
    }
}

// The handler of every fatal signal. It takes nothing that may be half-changed by the fault (no
// allocation, no locks, no stdio): it fills a request on its stack, hands it to the writer and
// waits for the answer. A second fault while it runs ends the process at once.
void OnFatalSignal(int sig, void* rawInfo, void* rawContext) {
    auto* info = static_cast<siginfo_t*>(rawInfo);
    CrashReporter* r = g_reporter;
    if (g_entered.exchange(1) == 0 && r && r->_shared) {
        CrashReporterShared& s = *r->_shared;
        s.depth = ::backtrace(s.trace, kTraceDepth);
#if defined(__x86_64__)
        if (rawContext)
            s.stoppedAt = static_cast<std::uintptr_t>(static_cast<ucontext_t*>(rawContext)->uc_mcontext.gregs[REG_RIP]);
#else
        (void)rawContext;
#endif
        const int slot = s.stateSlot.load(std::memory_order_acquire);
        char n[24];
        if (r->_mode == CrashReporter::Mode::Replay) {
            // The replay's own output: the state it had, then that it met the fault again.
            WriteText(STDOUT_FILENO, s.state[slot]);
            WriteText(STDOUT_FILENO, "\n");
            WriteText(STDERR_FILENO, "junkhauler: the replay met the fault again: ");
            WriteText(STDERR_FILENO, FatalSignalName(sig));
            WriteText(STDERR_FILENO, " in frame ");
            WriteText(STDERR_FILENO, Digits(s.framesDone.load() + 1, n));
            WriteText(STDERR_FILENO, "\n");
        } else if (r->_requestFd >= 0) {
            WriterRequest q;
            q.fault = static_cast<int>(CrashReporter::Fault::Signal);
            q.frames = s.committed.frames.load(std::memory_order_acquire);
            q.frameBytes = s.committed.frameBytes.load(std::memory_order_acquire);
            q.headerBytes = s.committed.headerBytes.load(std::memory_order_acquire);
            q.full = s.committed.full.load();
            q.framesDone = s.framesDone.load();
            CopyText(q.state, sizeof q.state, s.state[slot], std::strlen(s.state[slot]));
            const char* name = FatalSignalName(sig);
            CopyText(q.what, sizeof q.what, name, std::strlen(name));
            s.crashAnswered.store(0);
            WriteAll(r->_requestFd, reinterpret_cast<const char*>(&q), sizeof q);
            // The answer comes in the shared block, not the pipe, which the game's thread may be
            // reading. Waiting ends when it is there, when the writer is gone, or after a while.
            bool answered = false;
            for (int waited = 0; waited < kWriterWaitMs; waited += 5) {
                if (s.crashAnswered.load(std::memory_order_acquire)) {
                    answered = true;
                    break;
                }
                int status = 0;
                if (::waitpid(r->_writerPid, &status, WNOHANG) != 0) break;
                timespec pause{0, 5'000'000};
                ::nanosleep(&pause, nullptr);
            }
            s.crashAnswer[sizeof s.crashAnswer - 1] = '\0';
            WriteText(STDERR_FILENO, "junkhauler: the game crashed (");
            WriteText(STDERR_FILENO, name);
            if (!answered) {
                WriteText(STDERR_FILENO, "); the report could not be finished");
            } else if (s.crashAnswer[0] == '!') {
                WriteText(STDERR_FILENO, "); no report could be written: ");
                WriteText(STDERR_FILENO, s.crashAnswer + 1);
            } else {
                WriteText(STDERR_FILENO, "); a report with a replay of this run is in ");
                WriteText(STDERR_FILENO, s.crashAnswer);
            }
            WriteText(STDERR_FILENO, "\n");
        }
    }
    // The signal's usual end: through the handler that was there before (the sanitizers' own
    // report, or the default action). A fault of an instruction meets it again on return; a
    // signal that was sent is sent again.
    ::sigaction(sig, &g_previous[sig], nullptr);
    if (!info || info->si_code <= 0 || sig == SIGABRT) ::raise(sig);
}

namespace {
void Handler(int sig, siginfo_t* info, void* context) { OnFatalSignal(sig, info, context); }
}  // namespace

CrashReporter::CrashReporter(Mode mode, Setup setup) : _mode(mode), _setup(std::move(setup)) {}

bool CrashReporter::Start() {
    void* region =
        ::mmap(nullptr, kHeadBytes + kRegionBytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (region == MAP_FAILED) {
        engine::Log::Warning("[Reports] No memory for the run's recording: {}; no crash reports this run", std::strerror(errno));
        return false;
    }
    _shared = new (region) CrashReporterShared();
    _recording = std::make_unique<SessionRecording>(RegionBytes(_shared), kRegionBytes, _shared->committed);
    if (_mode == Mode::Record) {
        int request[2] = {-1, -1}, answer[2] = {-1, -1};
        // A writer that is gone must not end the game when it is written to: the write fails.
        struct sigaction pipeAction {};
        if (::sigaction(SIGPIPE, nullptr, &pipeAction) == 0 && pipeAction.sa_handler == SIG_DFL) std::signal(SIGPIPE, SIG_IGN);
        if (::pipe2(request, O_CLOEXEC) == 0 && ::pipe2(answer, O_CLOEXEC) == 0) {
            std::fflush(nullptr);  // nothing buffered is written twice
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::close(request[1]);
                ::close(answer[0]);
                _requestFd = request[0];
                _answerFd = answer[1];
                WriterMain();
                ::_exit(0);
            }
            ::close(request[0]);
            ::close(answer[1]);
            if (pid > 0) {
                _writerPid = pid;
                _requestFd = request[1];
                _answerFd = answer[0];
                ::fcntl(_answerFd, F_SETFL, ::fcntl(_answerFd, F_GETFL) | O_NONBLOCK);
            } else {
                ::close(request[1]);
                ::close(answer[0]);
            }
        } else {
            for (int fd : {request[0], request[1]})
                if (fd >= 0) ::close(fd);
        }
        if (_writerPid < 0)
            engine::Log::Warning("[Reports] Cannot start the report writer: {}; a crash will leave no report",
                                 std::strerror(errno));
        else
            engine::Log::Debug("[Reports] A crash, an error or F9 writes a report of this run in {}",
                               (_setup.dataDir / "reports").string());
    }
    // backtrace() loads its unwinder on first use: done now, not inside a crash.
    void* warm[2];
    ::backtrace(warm, 2);
    // A stack overflow leaves no stack to handle it on: give the handler one of its own, unless
    // one is there already (the sanitizers set theirs).
    stack_t current{};
    if (::sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE)) {
        static char altStack[64 * 1024];
        stack_t s{};
        s.ss_sp = altStack;
        s.ss_size = sizeof altStack;
        ::sigaltstack(&s, nullptr);
    }
    g_reporter = this;
    g_entered = 0;
    for (int sig : kFatalSignals) {
        struct sigaction a {};
        a.sa_sigaction = Handler;
        a.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&a.sa_mask);
        ::sigaction(sig, &a, &g_previous[sig]);
    }
    return _mode == Mode::Replay || _writerPid > 0;
}

CrashReporter::~CrashReporter() {
    if (g_reporter == this) {
        for (int sig : kFatalSignals) ::sigaction(sig, &g_previous[sig], nullptr);
        g_reporter = nullptr;
    }
    if (_requestFd >= 0) ::close(_requestFd);
    if (_writerPid > 0) {
        // The writer ends once its work is done; one that hangs does not keep the game.
        int status = 0;
        pid_t done = 0;
        for (int waited = 0; waited < kWriterWaitMs && done == 0; waited += 2) {
            done = ::waitpid(_writerPid, &status, WNOHANG);
            if (done == 0) ::usleep(2000);
            if (done < 0 && errno == EINTR) done = 0;
        }
        if (done == 0) {
            ::kill(_writerPid, SIGKILL);
            ::waitpid(_writerPid, &status, 0);
        }
    }
    if (_answerFd >= 0) ::close(_answerFd);
    _recording.reset();
    if (_shared) {
        _shared->~CrashReporterShared();
        ::munmap(_shared, kHeadBytes + kRegionBytes);
    }
}

void CrashReporter::BeginRecording(const RecordingHeader& header) {
    if (_mode != Mode::Record || !_recording) return;
    if (!_recording->SetHeader(HeaderLine(header)))
        engine::Log::Warning("[Reports] The save is too large to keep in memory; reports this run hold no recording");
}

void CrashReporter::RecordFrame(const RecordedFrame& frame) {
    if (!_recording || _mode != Mode::Record) return;
    if (!_recording->Append(frame) && _shared->committed.headerBytes.load() > 0 && !_warnedFull) {
        _warnedFull = true;
        engine::Log::Warning("[Reports] The run's recording reached its memory limit; a report keeps its first {} frames",
                             _shared->committed.frames.load());
    }
}

void CrashReporter::SetState(std::string_view line, std::uint64_t framesDone) {
    if (!_shared) return;
    // Written into the slot not in use, then switched to: a signal reads a whole line.
    const int next = 1 - _shared->stateSlot.load(std::memory_order_relaxed);
    CopyText(_shared->state[next], kStateBytes, line.data(), line.size());
    _shared->stateSlot.store(next, std::memory_order_release);
    _shared->framesDone.store(framesDone, std::memory_order_release);
}

std::string CrashReporter::State() const { return _shared ? _shared->state[_shared->stateSlot.load()] : std::string(); }
std::uint64_t CrashReporter::FramesDone() const { return _shared ? _shared->framesDone.load() : 0; }
std::size_t CrashReporter::RecordingBytes() const {
    return _shared ? _shared->committed.headerBytes.load() + _shared->committed.frameBytes.load() : 0;
}

void CrashReporter::SetGlRenderer(std::string_view renderer) {
    if (_shared) CopyText(_shared->glRenderer, sizeof _shared->glRenderer, renderer.data(), renderer.size());
}

bool CrashReporter::SendRequest(Fault fault, std::string_view what) {
    if (_mode != Mode::Record || _requestFd < 0 || !_shared) return false;
    engine::Log::Flush();  // the session's log is copied whole
    WriterRequest q;
    q.fault = static_cast<int>(fault);
    q.frames = _shared->committed.frames.load();
    q.frameBytes = _shared->committed.frameBytes.load();
    q.headerBytes = _shared->committed.headerBytes.load();
    q.full = _shared->committed.full.load();
    q.framesDone = _shared->framesDone.load();
    const std::string state = State();
    CopyText(q.state, sizeof q.state, state.data(), state.size());
    CopyText(q.what, sizeof q.what, what.data(), what.size());
    g_outstanding.fetch_add(1);
    WriteAll(_requestFd, reinterpret_cast<const char*>(&q), sizeof q);
    return true;
}

std::optional<std::filesystem::path> CrashReporter::Request(Fault fault, std::string_view what, bool wait) {
    if (!SendRequest(fault, what)) return std::nullopt;
    if (!wait) return std::nullopt;
    std::optional<std::filesystem::path> last;
    std::vector<std::string> answers;
    for (int waited = 0; g_outstanding.load() > 0 && waited < kWriterWaitMs; waited += 50) {
        pollfd p{_answerFd, POLLIN, 0};
        ::poll(&p, 1, 50);
        for (auto& a : TakeAnswers()) answers.push_back(std::move(a));
    }
    // The other answers are handed on with the next TakeAnswers.
    for (auto& a : answers) _pendingAnswer += a + "\n";
    if (!answers.empty() && answers.back().rfind('!', 0) != 0) last = answers.back();
    return last;
}

std::vector<std::string> CrashReporter::TakeAnswers() {
    std::vector<std::string> out;
    if (_answerFd < 0 || (g_outstanding.load(std::memory_order_relaxed) <= 0 && _pendingAnswer.empty())) return out;
    std::string text = std::move(_pendingAnswer);
    _pendingAnswer.clear();
    char buf[1024];
    for (;;) {
        ssize_t got = ::read(_answerFd, buf, sizeof buf);
        if (got > 0) {
            text.append(buf, static_cast<std::size_t>(got));
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        break;
    }
    std::size_t start = 0;
    for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1) {
        out.push_back(text.substr(start, nl - start));
        g_outstanding.fetch_sub(1);
    }
    _pendingAnswer = text.substr(start);
    return out;
}

std::vector<std::string> CrashReporter::Finish() {
    std::vector<std::string> answers;
    if (_requestFd < 0) return answers;
    ::close(_requestFd);
    _requestFd = -1;
    // The writer closes its end when it is done.
    for (int waited = 0; waited < kWriterWaitMs; waited += 50) {
        pollfd p{_answerFd, POLLIN, 0};
        if (::poll(&p, 1, 50) > 0 && (p.revents & POLLHUP) && !(p.revents & POLLIN)) break;
        for (auto& a : TakeAnswers()) answers.push_back(std::move(a));
        if (p.revents & POLLHUP) break;
    }
    for (auto& a : TakeAnswers()) answers.push_back(std::move(a));
    return answers;
}

void CrashReporter::WriterMain() {
    ::prctl(PR_SET_NAME, "jh-report-writer");
    // Ctrl-C in the terminal reaches the whole group: the writer ends with the game, not before.
    std::signal(SIGINT, SIG_IGN);
    std::signal(SIGTERM, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    // Nothing of the game's stays open here (the data directory's lock among them).
    for (int fd = 3; fd < 1024; ++fd)
        if (fd != _requestFd && fd != _answerFd) ::close(fd);
    std::string digest;
    const std::filesystem::path reports = _setup.dataDir / "reports";
    for (;;) {
        WriterRequest q;
        std::size_t got = 0;
        while (got < sizeof q) {
            ssize_t n = ::read(_requestFd, reinterpret_cast<char*>(&q) + got, sizeof q - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        if (got < sizeof q) break;  // the game has ended
        std::string answer;
        try {
            if (digest.empty()) {
                try {
                    digest = ContentDigest(_setup.assetsDir);
                } catch (const std::exception& e) {
                    digest = std::string("unknown (") + e.what() + ")";
                }
            }
            CrashReportInput in;
            in.reportsDir = reports;
            in.logFile = _setup.logFile;
            in.version = _setup.version;
            in.contentDigest = digest;
            q.state[kStateBytes - 1] = q.what[kWhatBytes - 1] = '\0';
            in.state = q.state;
            in.glRenderer = std::string(_shared->glRenderer, strnlen(_shared->glRenderer, sizeof _shared->glRenderer));
            const auto fault = static_cast<Fault>(q.fault);
            const bool stopped = fault == Fault::Signal || fault == Fault::Exception;
            // A fault stops the frame in progress, which was recorded; the others come between frames.
            std::uint64_t frames = stopped ? q.frames : std::min(q.frames, q.framesDone);
            in.frame = stopped ? q.framesDone + 1 : q.framesDone;
            in.end.what = q.what;
            if (fault == Fault::OnDemand)
                in.end.kind = RecordingEnd::Kind::Report;
            else if (fault == Fault::Error)
                in.end.kind = RecordingEnd::Kind::Error;
            else
                in.end.kind = frames > q.framesDone ? RecordingEnd::Kind::Fault : RecordingEnd::Kind::Report;
            in.framesCut = q.full && frames < (stopped ? q.framesDone + 1 : q.framesDone);
            nlohmann::json header;
            if (q.headerBytes > 0) {
                header = nlohmann::json::parse(SessionRecording::HeaderOf(RegionBytes(_shared), q.headerBytes));
                if (header.value("content", "").empty()) header["content"] = digest;
                in.headerLine = header.dump();
                in.frames = SessionRecording::Decode(RegionBytes(_shared) + q.headerBytes, q.frameBytes, frames);
            }
            float w = 0, h = 0;
            if (header.contains("screen")) {
                w = header["screen"].at(0).get<float>();
                h = header["screen"].at(1).get<float>();
            }
            for (const auto& f : in.frames)
                if (f.screen) w = f.screen->x, h = f.screen->y;
            // Headless, the screen is the UI's reference size, no screen of the machine's.
            in.screen = w > 0 && h > 0 && !in.glRenderer.empty()
                            ? std::to_string(static_cast<int>(w)) + "x" + std::to_string(static_cast<int>(h))
                            : std::string("none (headless)");
            // From the frame the signal stopped, past the handler and the kernel's return into it.
            if (fault == Fault::Signal && _shared->depth > 0) {
                int from = std::min(2, _shared->depth - 1);
                for (int i = 0; i < _shared->depth; ++i)
                    if (reinterpret_cast<std::uintptr_t>(_shared->trace[i]) == _shared->stoppedAt) from = i;
                in.backtrace.assign(_shared->trace + from, _shared->trace + _shared->depth);
            }
            std::error_code ec;
            const std::filesystem::path dir = WriteCrashReport(in);
            const std::filesystem::path absolute = std::filesystem::absolute(dir, ec);
            answer = (ec ? dir : absolute).string();
        } catch (const std::exception& e) {
            answer = std::string("!") + e.what();
        }
        for (char& c : answer)
            if (c == '\n') c = ' ';
        if (static_cast<Fault>(q.fault) == Fault::Signal) {
            CopyText(_shared->crashAnswer, sizeof _shared->crashAnswer, answer.data(), answer.size());
            _shared->crashAnswered.store(1, std::memory_order_release);
            continue;
        }
        answer += '\n';
        WriteAll(_answerFd, answer.data(), answer.size());
    }
    std::error_code ec;
    if (std::filesystem::is_directory(reports, ec)) PruneReports(reports, kKeptReports);
}

}  // namespace app
