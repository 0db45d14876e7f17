#pragma once
// TavikConsts: the publisher services' fixed settings and the keys read from the preference
// store (never built in); an unset key leaves that service local.
#include "platform/IPublisherServices.h"

#include <string>

namespace engine {
class Preferences;
}

namespace game {

struct TavikConsts {
    static constexpr const char* LANGUAGE_CODE = "en";
    static constexpr const char* ConsentDocument = "customGdpr.html";
    static constexpr bool TrackerForwardMetrics = true;
    static constexpr bool TrackerDebug = false;
    static constexpr bool AttributionDebug = false;
    static constexpr bool AttributionForwardMetrics = true;
    static constexpr float TrackingAuthorisationWait = 10.0f;  // seconds
    static constexpr bool GameServiceAutoStart = true;

    // Preference keys of the settings.
    static constexpr const char* PublisherIdKey = "PublisherId";
    static constexpr const char* PublisherSecretKey = "PublisherSecretKey";
    static constexpr const char* TrackerSdkKey = "PublisherTrackerKey";
    static constexpr const char* AttributionDevKey = "PublisherAttributionKey";
    static constexpr const char* AppInviteKey = "PublisherAppInviteId";
    static constexpr const char* GameSignInKey = "PublisherGameSignInClientId";

    // The start parameters: fixed flags from above, identifiers and keys from the preferences.
    static platform::PublisherStartParameters FromPreferences(const engine::Preferences& prefs);
};

}  // namespace game
