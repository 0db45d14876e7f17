/*
 * Replaces the game's storage and analytics backends with objects that live in memory, so economy
 * services can run in a test and be inspected afterwards. A service under test writes through the
 * data provider into public maps, which a test may also fill beforehand to imitate an earlier
 * session. Analytics calls pass through the shared metrics hub into a recorder that keeps them in
 * arrival order. That hub and its recorder live for the whole process, so events left by one test
 * are visible to the next unless they are cleared.
 */
#pragma once
// Test doubles for the economy tests: an in-memory store and an analytics recorder.
#include "analytics/MetricsHub.h"
#include "core/IDataProvider.h"
#include "platform/IAnalyticsClient.h"

#include <map>
#include <string>
#include <vector>

namespace economy_test {

class FakeDataProvider final : public game::IDataProvider {
public:
    // The count check keeps a read from adding an entry, which operator[] alone would do for a
    // missing key.
    std::string GetString(const std::string& key) override { return strings.count(key) ? strings[key] : ""; }
    void SetString(const std::string& key, const std::string& value) override { strings[key] = value; }
    std::int64_t GetLong(const std::string& key) override { return longs.count(key) ? longs[key] : 0; }
    void SetLong(const std::string& key, std::int64_t value) override { longs[key] = value; }
    // A missing key starts at zero, so the first append stores the value itself; the new total is
    // returned, not the old one.
    std::int64_t AppendLong(const std::string& key, std::int64_t value) override { return longs[key] += value; }
    double GetDouble(const std::string& key) override { return doubles.count(key) ? doubles[key] : 0.0; }
    void SetDouble(const std::string& key, double value) override { doubles[key] = value; }
    double AppendDouble(const std::string& key, double value) override { return doubles[key] += value; }
    engine::DateTime GetDateTime(const std::string& key) override {
        return dates.count(key) ? dates[key] : engine::DateTimeMin();
    }
    void SetDateTime(const std::string& key, engine::DateTime value) override { dates[key] = value; }
    void AllClear() override {
        strings.clear();
        longs.clear();
        doubles.clear();
        dates.clear();
        ++clearCount;
    }

    std::map<std::string, std::string> strings;
    std::map<std::string, std::int64_t> longs;
    std::map<std::string, double> doubles;
    std::map<std::string, engine::DateTime> dates;
    int clearCount = 0;
};

struct RecordedEvent {
    std::string name;
    platform::AnalyticsProperties properties;
};

class RecordingClient final : public platform::IAnalyticsClient {
public:
    void SetServerUrl(std::string url) override { serverUrl = std::move(url); }
    void EnableLogging(bool enabled) override { logging = enabled; }
    void EnableSessionEvents(bool enabled) override { sessionEvents = enabled; }
    void Start(std::string key) override {
        appKey = std::move(key);
        ++starts;
    }
    void LogEvent(std::string_view name) override { events.push_back({std::string(name), {}}); }
    void LogEvent(std::string_view name, const platform::AnalyticsProperties& p) override {
        events.push_back({std::string(name), p});
    }
    void Flush() override { ++flushes; }

    std::string serverUrl, appKey;
    bool logging = false, sessionEvents = false;
    int starts = 0, flushes = 0;
    std::vector<RecordedEvent> events;
};

// The process-wide hub, started once over a recorder whose events each test clears.
inline RecordingClient& HubRecorder() {
    // Statics initialise in order on the first call, so the client exists before its address
    // reaches the hub, and the hub has its client before Initialize runs.
    static RecordingClient client;
    static bool started = [] {
        game::MetricsHub::Instance().SetClient(&client);
        game::MetricsHub::Instance().Initialize();
        return true;
    }();
    (void)started;
    return client;
}

}  // namespace economy_test
