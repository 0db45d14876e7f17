/*
 * Passes events to the client under the destination's tag, holding them until it has started.
 * LogEvent flushes held events before writing a new one, so their order survives even without
 * polling.
 */
#include "platform/TaggedAnalyticsWriter.h"

#include "platform/LocalAnalyticsClient.h"

namespace platform {

namespace {
constexpr std::size_t MaxHeld = 256;  // a client that never starts must not grow this forever
}

TaggedAnalyticsWriter::TaggedAnalyticsWriter(LocalAnalyticsClient* client, std::string destination)
    : _client(client), _destination(std::move(destination)) {}

void TaggedAnalyticsWriter::LogEvent(std::string_view name, const std::map<std::string, std::string>& properties) {
    ++_count;
    if (!_client) return;
    if (!_client->IsStarted()) {
        // When the list is full, new events are dropped and the earliest 256 stay, though each is
        // still counted.
        if (_held.size() < MaxHeld) _held.emplace_back(std::string(name), properties);
        return;
    }
    FlushHeld();
    _client->LogEventTo(_destination, name, properties);
}

void TaggedAnalyticsWriter::FlushHeld() {
    if (_held.empty() || !_client || !_client->IsStarted()) return;
    for (auto& [n, p] : _held) _client->LogEventTo(_destination, n, p);
    _held.clear();
}

}  // namespace platform
