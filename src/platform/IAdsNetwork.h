#pragma once
// IAdsNetwork: what the game needs of an ads mediation service: consent, start-up, rewarded videos
// and interstitials with their notifications, impressions with revenue data, pause forwarding.
#include "engine/base/Event.h"

#include <string>

namespace platform {

// One paid impression as the network reports it.
struct AdImpressionData {
    std::string adNetwork, adUnit, instanceName, auctionId, country, ab, segmentName, placement, instanceId, precision,
        encryptedCpm;
    double revenue = 0;          // US dollars
    double lifetimeRevenue = 0;  // US dollars
    int conversionValue = 0;
};

class IAdsNetwork {
public:
    virtual ~IAdsNetwork() = default;

    // The mediation service's own name ("ad_platform" in revenue reports).
    virtual std::string PlatformName() const = 0;
    virtual void SetConsent(bool accepted) = 0;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    // Starts the service for rewarded videos and interstitials.
    virtual void Init(const std::string& appKey) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    // Rewarded video notifications.
    engine::Event<> RewardedVideoOpened, RewardedVideoStarted, RewardedVideoEnded, RewardedVideoClosed, RewardedVideoClicked;
    engine::Event<std::string> RewardedVideoRewarded;                 // placement
    engine::Event<std::string, std::string> RewardedVideoShowFailed;  // error, description
    engine::Event<bool> RewardedVideoAvailabilityChanged;
    // Interstitial notifications.
    engine::Event<> InterstitialReady, InterstitialShowSucceeded, InterstitialClicked, InterstitialOpened, InterstitialClosed;
    engine::Event<std::string> InterstitialLoadFailed, InterstitialShowFailed;  // error
    // Revenue of every shown advertisement.
    engine::Event<AdImpressionData> ImpressionSucceeded;
};

}  // namespace platform
