#pragma once
// AnalyticsSettings: where analytics events go. Read from the preference store, never built in.
#include "engine/base/Preferences.h"

#include <string>

namespace platform {

struct AnalyticsSettings {
    static constexpr const char* EndpointKey = "AnalyticsEndpoint";
    static constexpr const char* AppKeyKey = "AnalyticsAppKey";

    std::string Endpoint;  // server address; unused while AppKey is empty
    std::string AppKey;    // 32 lower-case hex digits, or empty for local only

    static AnalyticsSettings FromPreferences(const engine::Preferences& prefs);
    // True for an empty key or one of 32 lower-case hexadecimal digits.
    static bool IsValidAppKey(const std::string& key);
};

}  // namespace platform
