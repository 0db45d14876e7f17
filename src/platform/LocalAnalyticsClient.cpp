/*
 * Keeps analytics events as lines of JSON in a local file. The calling thread formats an event and
 * puts it in _pending under _mutex; the thread started by Start swaps the whole list out and
 * writes it with the lock released, so logging does not wait for the disk. _queued counts the
 * lines handed in and _done those dealt with, which tells Flush when its events are through.
 * Events logged before Start or after Shutdown are dropped, and a client that has been shut down
 * cannot be started again.
 */
#include "platform/LocalAnalyticsClient.h"

#include "engine/base/DataFile.h"
#include "engine/base/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <chrono>
#include <cstring>
#include <random>

namespace platform {

namespace {
std::string UtcText(engine::DateTime t) {
    using namespace std::chrono;
    auto day = floor<days>(t);
    year_month_day ymd{day};
    // Milliseconds since midnight, split by division: 3723004 becomes 01:02:03.004.
    auto ms = (t - day).count();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", static_cast<int>(ymd.year()),
                       static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), ms / 3600000, (ms / 60000) % 60,
                       (ms / 1000) % 60, ms % 1000);
}

void AppendJsonString(std::string& out, std::string_view s) {
    out += '"';
    for (char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                // Goes through unsigned char, since a signed char would make UTF-8 bytes negative
                // and have them escaped here. Byte 0x01 is written as a four-digit hex escape,
                // while bytes from 0x80 up pass unchanged.
                if (static_cast<unsigned char>(c) < 0x20)
                    out += fmt::format("\\u{:04x}", static_cast<unsigned>(static_cast<unsigned char>(c)));
                else
                    out += c;
        }
    }
    out += '"';
}

std::string NewSessionId() {
    std::random_device rd;
    // Two 32-bit draws fill the upper and lower half of the id, padded to 16 hex digits.
    std::uint64_t v = (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
    return fmt::format("{:016x}", v);
}
}  // namespace

LocalAnalyticsClient::LocalAnalyticsClient(std::filesystem::path file, const engine::IClock& clock)
    : _file(std::move(file)), _clock(clock) {}

LocalAnalyticsClient::~LocalAnalyticsClient() { Shutdown(); }

void LocalAnalyticsClient::SetServerUrl(std::string url) { _serverUrl = std::move(url); }
void LocalAnalyticsClient::EnableLogging(bool enabled) { _logging = enabled; }
void LocalAnalyticsClient::EnableSessionEvents(bool enabled) { _sessionEvents = enabled; }

// The logging and session switches take effect here, so they are set before this call. _started
// and _sessionId must be in place before the session start event, because Append checks the one
// and writes the other into the line.
void LocalAnalyticsClient::Start(std::string appKey) {
    if (_started || _shutDown) return;
    _started = true;
    _sessionId = NewSessionId();
    _writer = std::thread([this] { WriterLoop(); });
    if (_logging) {
        if (appKey.empty())
            engine::Log::Info("[Analytics] Started, local only: events go to {}", _file.string());
        else
            engine::Log::Info("[Analytics] Started for {}; this build keeps events in {} and uploads nothing",
                              _serverUrl.empty() ? std::string("(no endpoint)") : _serverUrl, _file.string());
    }
    if (_sessionEvents) Append(SessionStartEvent, nullptr);
}

void LocalAnalyticsClient::LogEvent(std::string_view name) { Append(name, nullptr); }
void LocalAnalyticsClient::LogEvent(std::string_view name, const AnalyticsProperties& properties) { Append(name, &properties); }

void LocalAnalyticsClient::LogEventTo(std::string_view destination, std::string_view name,
                                      const AnalyticsProperties& properties) {
    Append(name, &properties, destination);
}

void LocalAnalyticsClient::Append(std::string_view name, const AnalyticsProperties* properties, std::string_view destination) {
    if (!_started || _shutDown) return;
    std::string line;
    line.reserve(128);
    line += "{\"time\":\"";
    line += UtcText(_clock.UtcNow());
    line += "\",\"session_id\":\"";
    line += _sessionId;
    line += "\",\"event\":";
    AppendJsonString(line, name);
    line += ",\"destination\":";
    AppendJsonString(line, destination);
    line += ",\"properties\":{";
    if (properties != nullptr) {
        bool first = true;
        for (const auto& [k, v] : *properties) {
            if (!first) line += ',';
            first = false;
            AppendJsonString(line, k);
            line += ':';
            AppendJsonString(line, v);
        }
    }
    line += "}}\n";
    {
        // The line is finished before the lock is taken, which keeps the hold short. The count
        // rises together with the push, so the writer sees both or neither.
        std::lock_guard lock(_mutex);
        _pending.push_back(std::move(line));
        ++_queued;
    }
    // The writer wakes on its own every second; no notify here keeps the report cheap.
}

// Blocks until the lines queued so far have been through the writer. The target is fixed on entry:
// with 5 queued and 3 done it waits for _done to reach 5, and lines added meanwhile do not prolong
// the wait.
void LocalAnalyticsClient::Flush() {
    if (!_started || !_writer.joinable()) return;
    std::unique_lock lock(_mutex);
    const std::uint64_t target = _queued;
    _wake.notify_one();
    _written.wait(lock, [&] { return _done >= target || _stop; });
}

void LocalAnalyticsClient::Shutdown() {
    if (_shutDown) return;
    // Must precede setting _shutDown, after which Append refuses every line.
    if (_started && _sessionEvents) Append(SessionEndEvent, nullptr);
    _shutDown = true;
    if (_writer.joinable()) {
        {
            // Set under the lock, so the writer cannot miss it between testing its condition and
            // going to sleep.
            std::lock_guard lock(_mutex);
            _stop = true;
        }
        _wake.notify_one();
        _writer.join();
    }
}

void LocalAnalyticsClient::WriterLoop() {
    std::unique_lock lock(_mutex);
    while (true) {
        // Does not sleep at all if lines arrived during the last write. After a timeout the batch
        // may be empty, which the rest of the loop tolerates.
        _wake.wait_for(lock, std::chrono::seconds(1), [&] { return _stop || _done < _queued; });
        std::vector<std::string> batch;
        batch.swap(_pending);
        // Read under the same lock as the swap. A stop still writes this batch and ends the loop
        // only when nothing more is pending.
        const bool stopping = _stop;
        lock.unlock();
        const std::size_t count = batch.size();
        if (count > 0) WriteBatch(batch);
        lock.lock();
        // Counted even when the write failed, or Flush would wait for dropped lines.
        _done += count;
        _written.notify_all();
        if (stopping && _pending.empty()) break;
    }
    if (_out >= 0) close(_out);
    _out = -1;
}

bool LocalAnalyticsClient::WriteBatch(std::vector<std::string>& batch) {
    if (_writeFailed) return false;
    std::string error;
    // Opened with the first batch and kept open for the later ones.
    if (_out < 0) {
        std::error_code ec;
        if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path(), ec);
        // Never appended through a link: the events would land in whatever file it names.
        _out = engine::OpenDataFile(_file, O_WRONLY | O_APPEND | O_CREAT, &error);
    }
    std::string text;
    for (const auto& l : batch) text += l;
    // write may take fewer bytes than asked, so the loop resumes at done, and a call interrupted
    // by a signal is repeated. Any other failure closes the file, and the negative _out leads to
    // the same branch below as a failed open.
    for (std::size_t done = 0; _out >= 0 && done < text.size();) {
        const ssize_t n = write(_out, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = std::strerror(errno);
            close(_out);
            _out = -1;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    if (_out < 0) {
        // Analytics never stops the game: report once, then drop.
        _writeFailed = true;
        engine::Log::Warning("[Analytics] Cannot write {} ({}); further events are dropped", _file.string(), error);
        return false;
    }
    return true;
}

}  // namespace platform
