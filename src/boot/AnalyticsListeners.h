#pragma once
// AnalyticsListeners: turns the game events (core/utils/GameEvents.h) into the analytics hub's
// events. This is the one place that reports to the hub while the game plays; the logic only
// raises its events. Installed first by the bootstrap and ended last, so no event of the
// services' start or teardown goes unreported.
#include "engine/base/Event.h"

#include <vector>

namespace game {

class MetricsHub;

class AnalyticsListeners {
public:
    explicit AnalyticsListeners(MetricsHub& hub);
    AnalyticsListeners(const AnalyticsListeners&) = delete;
    AnalyticsListeners& operator=(const AnalyticsListeners&) = delete;

private:
    template <typename E, typename F>
    void Listen(F handler);

    MetricsHub& _hub;
    std::vector<engine::ScopedConnection> _connections;
};

}  // namespace game
