#pragma once
// LocalAnalyticsClient: the analytics client of this build. Appends each event to a JSON-lines
// file (one object a line: UTC time, session id, lower-cased name, text properties) from a
// writer thread, so logging an event costs one formatted string and a short lock.
#include "engine/time/Clock.h"
#include "platform/IAnalyticsClient.h"

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {

class LocalAnalyticsClient final : public IAnalyticsClient {
public:
    static constexpr const char* SessionStartEvent = "session_start";
    static constexpr const char* SessionEndEvent = "session_end";

    // file: usually "<data dir>/analytics.jsonl". The clock stamps events (simulated when headless).
    LocalAnalyticsClient(std::filesystem::path file, const engine::IClock& clock);
    ~LocalAnalyticsClient() override;
    LocalAnalyticsClient(const LocalAnalyticsClient&) = delete;
    LocalAnalyticsClient& operator=(const LocalAnalyticsClient&) = delete;

    void SetServerUrl(std::string url) override;
    void EnableLogging(bool enabled) override;
    void EnableSessionEvents(bool enabled) override;
    void Start(std::string appKey) override;
    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, const AnalyticsProperties& properties) override;
    void Flush() override;
    // Events of another service that shares this file (the attribution tracker, the ad-revenue
    // analytics); every line names its destination, "product" for this client's own events.
    static constexpr const char* ProductDestination = "product";
    void LogEventTo(std::string_view destination, std::string_view name, const AnalyticsProperties& properties);

    // Ends the session (its end event when session events are on), writes everything, stops
    // the writer. Called at quit; the destructor calls it too. Later events are ignored.
    void Shutdown();

    bool IsStarted() const { return _started; }
    const std::string& SessionId() const { return _sessionId; }
    const std::filesystem::path& File() const { return _file; }

private:
    void Append(std::string_view name, const AnalyticsProperties* properties, std::string_view destination = ProductDestination);
    void WriterLoop();
    bool WriteBatch(std::vector<std::string>& batch);

    std::filesystem::path _file;
    const engine::IClock& _clock;
    std::string _serverUrl;
    bool _logging = false;
    bool _sessionEvents = false;
    bool _started = false;
    bool _shutDown = false;
    std::string _sessionId;

    std::mutex _mutex;
    std::condition_variable _wake;      // writer: work, flush or stop
    std::condition_variable _written;   // Flush(): the writer caught up
    std::vector<std::string> _pending;  // formatted lines not yet handed to the writer
    std::uint64_t _queued = 0;          // lines queued so far
    std::uint64_t _done = 0;            // lines the writer has dealt with (written or dropped)
    bool _stop = false;
    bool _writeFailed = false;  // reported once, then lines are dropped quietly
    int _out = -1;              // the file, appended to; writer thread only
    std::thread _writer;
};

}  // namespace platform
