#pragma once
// IPublisherServices: the publisher's services: the privacy agreement, start-up with its
// parameters, the user's identity, the attribution tracker and its callbacks, and the SDK log.
#include "platform/IEventDestination.h"

#include <functional>
#include <map>
#include <string>

namespace platform {

// Answers of the privacy agreement.
class IConsentReceiver {
public:
    virtual ~IConsentReceiver() = default;
    virtual void OnUserHasAcceptedGDPR(bool withAdvertising) = 0;
    virtual void OnUserHasDeclinedGDPR() = 0;
    virtual void OnGDPRError() = 0;
};

// Attribution data of the install and of app opens.
class IAttributionReceiver {
public:
    virtual ~IAttributionReceiver() = default;
    virtual void OnConversionDataSuccess(const std::map<std::string, std::string>& data) = 0;
    virtual void OnAppOpenAttribution(const std::map<std::string, std::string>& data) = 0;
};

struct PublisherStartParameters {
    std::string publisherId, secretKey;
    bool debug = false, testDevice = false, crashReports = true, locationTracking = false;
    std::string trackerSdkKey;
    bool trackerForwardMetrics = true, trackerDebug = false;
    std::string attributionDevKey, attributionAppInviteId;
    bool attributionDebug = false, attributionForwardMetrics = true;
    float trackingAuthorisationWait = 10.0f;  // seconds
    std::string gameSignInClientId;
};

class IPublisherServices {
public:
    virtual ~IPublisherServices() = default;
    // Shows the agreement (documentName under the publisher id) and answers through the receiver.
    virtual void ShowConsent(IConsentReceiver& receiver, const std::string& languageCode, const std::string& documentName) = 0;
    virtual void Start(const PublisherStartParameters& parameters) = 0;
    virtual bool IsStarted() const = 0;
    virtual void SetAttributionReceiver(IAttributionReceiver* receiver) = 0;
    virtual std::string GenerateUserId() = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual std::string CurrentUserId() const = 0;
    virtual void ReportRegistration() = 0;
    virtual void ReportLogin() = 0;
    virtual void Log(const std::string& text) = 0;
    // The attribution tracker's own events ("ad_impression").
    virtual IEventDestination& Tracker() = 0;
};

}  // namespace platform
