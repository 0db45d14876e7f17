#pragma once
// ServicesInitiator: starts the outside services one after the other (social SDK, then analytics
// half a second later) and reports when all are ready.
#include "engine/base/Event.h"

#include <memory>

namespace platform {
class ISocialService;
}

namespace game {

class IDelayedCallbackService;
class MetricsHub;

class ServicesInitiator {
public:
    // Starts the chain at once.
    // Unpaced, analytics starts right after the social service (a reload of the content).
    ServicesInitiator(platform::ISocialService& social, IDelayedCallbackService& delayedCallback, MetricsHub& metrics,
                      bool paced = true);
    ~ServicesInitiator();
    ServicesInitiator(const ServicesInitiator&) = delete;
    ServicesInitiator& operator=(const ServicesInitiator&) = delete;

    void InitializeSocialService();
    void InitializeAnalytics();

    engine::Event<> AllServicesInitialized;
    engine::Event<> SocialServiceInitialized;
    engine::Event<> AnalyticsInitialized;

private:
    platform::ISocialService& _social;
    IDelayedCallbackService& _delayedCallback;
    MetricsHub& _metrics;
    bool _paced;
    // The delayed analytics start must not reach a destroyed initiator.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game
