#pragma once
// AdsHelper: the game's advertising service over the ads network: rewarded videos with their
// outcome to the caller (once), interstitials kept loaded, the game frozen and muted while an
// advert plays, and every paid impression forwarded to the attribution tracker and the
// ad-revenue analytics. It knows nothing of purchases: the no-ads check is the pacing's.
#include "engine/base/Event.h"
#include "engine/time/Clock.h"
#include "monetization/IAdsService.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class World;
}
namespace platform {
class IAdsNetwork;
class IEventDestination;
struct AdImpressionData;
}  // namespace platform

namespace game {

class IDelayedCallbackService;

class AdsHelper final : public IAdsService {
public:
    static constexpr double MinRewardDelay = 30.0;         // seconds from any advert to an interstitial
    static constexpr float InterstitialRetryDelay = 5.0f;  // seconds after a failed load

    struct Settings {
        std::string appKey;     // the mediation service's application key (a setting)
        bool accepted = false;  // consent to personalised advertising
    };

    AdsHelper(engine::World& world, platform::IAdsNetwork& network, IDelayedCallbackService& delayedCallback,
              platform::IEventDestination& tracker, platform::IEventDestination& revenueAnalytics, Settings settings);
    ~AdsHelper() override;
    AdsHelper(const AdsHelper&) = delete;
    AdsHelper& operator=(const AdsHelper&) = delete;

    // Consent and metadata every time; starts the network and subscribes its notifications once.
    void InitAds();
    bool IsInitialized() const { return _initialized; }

    engine::DateTime LastAdsPlayingTime() const override { return _lastAdsPlayingTime; }
    void PlayRewardVideo(std::function<void()> onSuccessCallback, std::function<void()> onFailedCallback,
                         VideoPlace place) override;
    bool TryPlayInterstitialVideo() override;
    bool IsRewardedVideoAvailable() const override;
    // No banners are requested; these only keep the flag and log.
    void ShowBanner();
    void HideBanner() {}
    // True from the show request until the closing notification.
    bool IsAdvertPlaying() const { return _playing; }

private:
    void Freeze();
    void Unfreeze();
    void SetVolume(float volume);
    void OnRewardedStarted();
    void OnRewardedRewarded(const std::string& placement);
    void OnRewardedEnded();
    void OnRewardedClosed();
    void OnRewardedShowFailed(const std::string& error, const std::string& description);
    void OnInterstitialLoadFailed(const std::string& error);
    void OnInterstitialClosed();
    void OnInterstitialShowFailed(const std::string& error);
    void OnImpression(const platform::AdImpressionData& data);

    engine::World& _world;
    platform::IAdsNetwork& _network;
    IDelayedCallbackService& _delayedCallback;
    platform::IEventDestination& _tracker;
    platform::IEventDestination& _revenueAnalytics;
    Settings _settings;
    engine::DateTime _lastAdsPlayingTime = engine::DateTimeMin();
    std::function<void()> _onRewardVideoShown, _onRewardVideoFailed;
    bool _initialized = false;
    bool _isBannerShowed = false;
    bool _playing = false;
    std::vector<engine::ScopedConnection> _connections;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game
