/*
 * Runs a chain of asynchronous starts through its own events: the social callback raises the event
 * that schedules analytics, and the analytics callback raises the one that reports everything
 * ready. Callbacks hold a weak reference to a shared flag and return quietly once the initiator is
 * gone.
 */
#include "boot/ServicesInitiator.h"

#include "analytics/MetricsHub.h"
#include "core/utils/IDelayedCallbackService.h"
#include "engine/base/Log.h"
#include "platform/ISocialService.h"

namespace game {

ServicesInitiator::ServicesInitiator(platform::ISocialService& social, IDelayedCallbackService& delayedCallback,
                                     MetricsHub& metrics, bool paced)
    : _social(social), _delayedCallback(delayedCallback), _metrics(metrics), _paced(paced) {
    // Both links are subscribed before the start, so a social service that calls back at once
    // still finds them.
    SocialServiceInitialized.Subscribe(this, &ServicesInitiator::InitializeAnalytics);
    AnalyticsInitialized.Subscribe([this] { AllServicesInitialized.Invoke(); });
    InitializeSocialService();
}

// Runs before the members are destroyed, so a callback arriving during their teardown already sees
// false.
ServicesInitiator::~ServicesInitiator() { *_alive = false; }

void ServicesInitiator::InitializeSocialService() {
    std::weak_ptr<bool> alive = _alive;
    _social.Start([this, alive] {
        auto a = alive.lock();
        if (!a || !*a) return;
        engine::Log::Info("[ServicesInitiator] Social service is ready");
        SocialServiceInitialized.Invoke();
    });
}

void ServicesInitiator::InitializeAnalytics() {
    std::weak_ptr<bool> alive = _alive;
    _delayedCallback.Invoke(_paced ? 0.5f : 0.0f, DelayedCallbackAction([this, alive] {
                                auto a = alive.lock();
                                if (!a || !*a) return;
                                // Initialization may finish later still, so its callback checks
                                // the flag again.
                                _metrics.Initialize([this, alive] {
                                    auto b = alive.lock();
                                    if (!b || !*b) return;
                                    engine::Log::Info("[ServicesInitiator] Analytics is ready");
                                    AnalyticsInitialized.Invoke();
                                });
                            }));
}

}  // namespace game
