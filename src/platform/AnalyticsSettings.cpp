/*
 * Copies the endpoint and app key out of the preference store unchanged; the key's format check is
 * a separate call, and it refuses upper-case hex digits.
 */
#include "platform/AnalyticsSettings.h"

#include <algorithm>

namespace platform {

AnalyticsSettings AnalyticsSettings::FromPreferences(const engine::Preferences& prefs) {
    AnalyticsSettings s;
    s.Endpoint = prefs.GetString(EndpointKey);
    s.AppKey = prefs.GetString(AppKeyKey);
    return s;
}

bool AnalyticsSettings::IsValidAppKey(const std::string& key) {
    if (key.empty()) return true;
    return key.size() == 32 &&
           std::all_of(key.begin(), key.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace platform
