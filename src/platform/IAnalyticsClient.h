#pragma once
// IAnalyticsClient: what the game needs of a product-analytics client.
#include <map>
#include <string>
#include <string_view>

namespace platform {

using AnalyticsProperties = std::map<std::string, std::string>;

class IAnalyticsClient {
public:
    virtual ~IAnalyticsClient() = default;
    virtual void SetServerUrl(std::string url) = 0;
    virtual void EnableLogging(bool enabled) = 0;
    virtual void EnableSessionEvents(bool enabled) = 0;
    // Starts the client; an empty key keeps every event on this machine.
    virtual void Start(std::string appKey) = 0;
    virtual void LogEvent(std::string_view name) = 0;
    virtual void LogEvent(std::string_view name, const AnalyticsProperties& properties) = 0;
    // Makes sure everything logged so far is written (pause and quit).
    virtual void Flush() = 0;
};

}  // namespace platform
