#pragma once
// MetricsHub: the game's single door to product analytics, reached through Instance() (the one
// process-wide object the game defines). Events before Initialize are dropped, never replayed.
// The logic does not call it: it raises game events (core/utils/GameEvents.h), and the analytics
// listeners the bootstrap installs (boot/AnalyticsListeners) report them here.
#include "analytics/MetricsEvent.h"
#include "engine/base/Event.h"
#include "platform/AnalyticsSettings.h"
#include "platform/IAnalyticsClient.h"

#include <functional>
#include <map>
#include <string>

namespace game {

// Text-keyed event properties; every value is text (names of enum members, decimal counts).
using MetricsProperties = std::map<std::string, std::string>;

class MetricsHub {
public:
    // Tests make hubs of their own; the game uses Instance().
    MetricsHub() = default;
    MetricsHub(const MetricsHub&) = delete;
    MetricsHub& operator=(const MetricsHub&) = delete;

    static MetricsHub& Instance();

    // Hands the hub the analytics client (owned by the application) and its settings. Set before
    // Initialize; passing nullptr detaches it (do that before the client is destroyed).
    void SetClient(platform::IAnalyticsClient* client, platform::AnalyticsSettings settings = {});

    // Starts the client once: endpoint, its own logging, automatic session events, application
    // key; then calls onInitializeAction. A second call does nothing and does not call back.
    void Initialize(const std::function<void()>& onInitializeAction = {});
    bool IsInitialized() const { return _isInitialized; }

    void SendEvent(MetricsEvent metricsEvent);
    void SendEvent(MetricsEvent metricsEvent, const MetricsProperties& properties);

    // Writes what the client holds (application pause and quit).
    void Flush();

    // Every event the game reports, whether or not a client takes it (the balance report counts them).
    engine::Event<MetricsEvent, const MetricsProperties&> Sent;

private:
    bool _isInitialized = false;
    platform::IAnalyticsClient* _client = nullptr;
    platform::AnalyticsSettings _settings;
};

}  // namespace game
