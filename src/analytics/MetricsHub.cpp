/*
 * Passes game events on to one analytics client that it points to but does not own. SetClient
 * comes first, then Initialize starts the client, and from then on SendEvent forwards names and
 * properties to it. Listeners of Sent hear of an event even while no client is started.
 */
#include "analytics/MetricsHub.h"

#include "engine/base/Log.h"

namespace game {

MetricsHub& MetricsHub::Instance() {
    static MetricsHub hub;  // lives for the whole process, across scene loads
    return hub;
}

void MetricsHub::SetClient(platform::IAnalyticsClient* client, platform::AnalyticsSettings settings) {
    // Another client (the game started again in the same process) has not been started yet.
    if (client != _client) _isInitialized = false;
    _client = client;
    _settings = std::move(settings);
}

void MetricsHub::Initialize(const std::function<void()>& onInitializeAction) {
    if (_isInitialized) return;
    if (_client == nullptr) {
        // Without a client there is nothing to start; the boot must still go on.
        engine::Log::Warning("[MetricsHub] No analytics client; events are dropped");
        if (onInitializeAction) onInitializeAction();
        // _isInitialized stays false here, so a later call still starts a client that is set in
        // the meantime.
        return;
    }
    std::string key = _settings.AppKey;
    if (!platform::AnalyticsSettings::IsValidAppKey(key)) {
        engine::Log::Warning(
            "[MetricsHub] The analytics application key is not 32 lower-case hex digits; "
            "keeping events local");
        // Only the local copy is emptied; the client is still started, with an empty key.
        key.clear();
    }
    _client->SetServerUrl(_settings.Endpoint);
    _client->EnableLogging(true);
    _client->EnableSessionEvents(true);
    _client->Start(key);
    _isInitialized = true;
    if (onInitializeAction) onInitializeAction();
}

void MetricsHub::SendEvent(MetricsEvent metricsEvent) {
    // Raised before the client checks, so a listener also counts the events that are dropped
    // below. NONE reaches neither listeners nor client.
    if (metricsEvent != MetricsEvent::NONE) Sent.Invoke(metricsEvent, MetricsProperties{});
    if (!_isInitialized || _client == nullptr) return;
    std::string_view name = ToEventName(metricsEvent);
    if (name.empty() || metricsEvent == MetricsEvent::NONE) return;
    _client->LogEvent(name);
}

void MetricsHub::SendEvent(MetricsEvent metricsEvent, const MetricsProperties& properties) {
    if (metricsEvent != MetricsEvent::NONE) Sent.Invoke(metricsEvent, properties);
    if (!_isInitialized || _client == nullptr) return;
    std::string_view name = ToEventName(metricsEvent);
    if (name.empty() || metricsEvent == MetricsEvent::NONE) return;
    _client->LogEvent(name, properties);
}

void MetricsHub::Flush() {
    if (_client != nullptr) _client->Flush();
}

}  // namespace game
