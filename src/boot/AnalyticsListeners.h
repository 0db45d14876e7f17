#pragma once
// AnalyticsListeners: turns the game events (core/utils/GameEvents.h) into the analytics hub's
// events. This is the one place that reports to the hub while the game plays; the logic only
// raises its events. Installed first by the bootstrap and ended last, so no event of the
// services' start or teardown goes unreported.
//
// A second set can hand the same reported moments, by name and properties, to another listener
// (the balance report counts them per minute) without going through the hub.
#include "analytics/MetricsEvent.h"
#include "analytics/MetricsHub.h"
#include "engine/base/Event.h"

#include <functional>
#include <vector>

namespace game {

class AnalyticsListeners {
public:
    using Heard = std::function<void(MetricsEvent, const MetricsProperties&)>;

    explicit AnalyticsListeners(MetricsHub& hub);
    explicit AnalyticsListeners(Heard heard);
    AnalyticsListeners(const AnalyticsListeners&) = delete;
    AnalyticsListeners& operator=(const AnalyticsListeners&) = delete;

private:
    void ListenAll();
    template <typename E, typename F>
    void Listen(F handler);
    // The hub keeps its two calls apart (an event without properties is logged as such).
    void Send(MetricsEvent e);
    void Send(MetricsEvent e, const MetricsProperties& properties);

    MetricsHub* _hub = nullptr;
    Heard _heard;
    std::vector<engine::ScopedConnection> _connections;
};

}  // namespace game
