#pragma once
// Test doubles for the economy tests: an in-memory store and an analytics recorder.
#include "analytics/MetricsHub.h"
#include "boot/AnalyticsListeners.h"
#include "core/save/IDataProvider.h"
#include "platform/IAnalyticsClient.h"
#include "support/FakeDataProvider.h"

#include <map>
#include <string>
#include <vector>

namespace economy_test {

using FakeDataProvider = test_support::FakeDataProvider;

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

// The process-wide hub, started once over a recorder whose events each test clears, and the
// listeners that report the game's events to it as the bootstrap's do in the game.
inline RecordingClient& HubRecorder() {
    static RecordingClient client;
    static game::AnalyticsListeners listeners(game::MetricsHub::Instance());
    static bool started = [] {
        game::MetricsHub::Instance().SetClient(&client);
        game::MetricsHub::Instance().Initialize();
        return true;
    }();
    (void)started;
    return client;
}

}  // namespace economy_test
