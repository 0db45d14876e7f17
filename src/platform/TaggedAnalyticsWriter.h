#pragma once
// TaggedAnalyticsWriter: an event destination of this build: writes its events into the local
// analytics file next to the product analytics, each line tagged with the destination's name.
// Events that come before the file's client has started are held and written once it has.
#include "platform/IEventDestination.h"

#include <string>
#include <utility>
#include <vector>

namespace platform {

class LocalAnalyticsClient;

class TaggedAnalyticsWriter final : public IEventDestination {
public:
    // client may be null (events are then only counted, as in tests without a file).
    TaggedAnalyticsWriter(LocalAnalyticsClient* client, std::string destination);
    void LogEvent(std::string_view name, const std::map<std::string, std::string>& properties) override;
    const std::string& Destination() const { return _destination; }
    int EventCount() const { return _count; }
    // Writes what was held once the client has started (the composition polls it each frame).
    void FlushHeld();

    LocalAnalyticsClient* _client;
    std::string _destination;
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> _held;
    int _count = 0;
};

}  // namespace platform
