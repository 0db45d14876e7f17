/*
 * Fills the publisher start parameters from compile-time flags and stored preference values,
 * reading the store afresh on each call.
 */
#include "monetization/TavikConsts.h"

#include "engine/base/Preferences.h"

namespace game {

platform::PublisherStartParameters TavikConsts::FromPreferences(const engine::Preferences& prefs) {
    platform::PublisherStartParameters p;
    // The strings are passed on unchecked, exactly as GetString returns them, so the receiver has
    // to cope with unset ones.
    p.publisherId = prefs.GetString(PublisherIdKey);
    p.secretKey = prefs.GetString(PublisherSecretKey);
    p.trackerSdkKey = prefs.GetString(TrackerSdkKey);
    p.trackerForwardMetrics = TrackerForwardMetrics;
    p.trackerDebug = TrackerDebug;
    p.attributionDevKey = prefs.GetString(AttributionDevKey);
    p.attributionAppInviteId = prefs.GetString(AppInviteKey);
    p.attributionDebug = AttributionDebug;
    p.attributionForwardMetrics = AttributionForwardMetrics;
    p.trackingAuthorisationWait = TrackingAuthorisationWait;
    p.gameSignInClientId = prefs.GetString(GameSignInKey);
    return p;
}

}  // namespace game
