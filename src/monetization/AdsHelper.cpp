/*
 * Plays rewarded and interstitial adverts through an ads network, holding the game and muting its
 * sound around them. InitAds has to run first: it connects the network's events to the handlers
 * here, and until it finishes no advert is played. A play call freezes the game and asks the
 * network to show; the events that follow unfreeze it, settle the caller's callbacks and load the
 * next interstitial. The two reward callbacks belong to a single pending video and are cleared
 * together. Impressions are passed on to two analytics destinations.
 */
#include "monetization/AdsHelper.h"

#include "core/utils/GameEvents.h"
#include "core/utils/IDelayedCallbackService.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "monetization/AdEvents.h"
#include "platform/IAdsNetwork.h"
#include "platform/IEventDestination.h"
#include "uikit/PlayPause.h"

#include <fmt/format.h>

namespace game {

AdsHelper::AdsHelper(engine::World& world, platform::IAdsNetwork& network, IDelayedCallbackService& delayedCallback,
                     platform::IEventDestination& tracker, platform::IEventDestination& revenueAnalytics, Settings settings)
    : _world(world),
      _network(network),
      _delayedCallback(delayedCallback),
      _tracker(tracker),
      _revenueAnalytics(revenueAnalytics),
      _settings(std::move(settings)) {}

AdsHelper::~AdsHelper() { *_alive = false; }

void AdsHelper::InitAds() {
    // Consent is sent ahead of the check below, so a repeated call passes it on again without
    // connecting the handlers twice. The do_not_sell value is the opposite of the consent:
    // accepted sends "False".
    _network.SetConsent(_settings.accepted);
    _network.SetMetaData("do_not_sell", _settings.accepted ? "False" : "True");
    if (_initialized) return;
    engine::Log::Info("[AdsHelper] Start : ");
    auto& n = _network;
    _connections.push_back(n.RewardedVideoOpened.Connect([] { engine::Log::Info("[AdsHelper] RewardedVideoAdOpenedEvent : "); }));
    _connections.push_back(n.RewardedVideoStarted.Connect([this] { OnRewardedStarted(); }));
    _connections.push_back(n.RewardedVideoRewarded.Connect([this](std::string p) { OnRewardedRewarded(p); }));
    _connections.push_back(n.RewardedVideoEnded.Connect([this] { OnRewardedEnded(); }));
    _connections.push_back(n.RewardedVideoClosed.Connect([this] { OnRewardedClosed(); }));
    _connections.push_back(n.RewardedVideoShowFailed.Connect(
        [this](std::string error, std::string description) { OnRewardedShowFailed(error, description); }));
    _connections.push_back(
        n.RewardedVideoClicked.Connect([] { engine::Log::Info("[AdsHelper] RewardedVideoAdClickedEvent : "); }));
    _connections.push_back(n.RewardedVideoAvailabilityChanged.Connect([](bool available) {
        engine::Log::Info("[AdsHelper] RewardedVideoAvailabilityChangedEvent : {}", available ? "True" : "False");
    }));
    _connections.push_back(n.InterstitialReady.Connect([this] {
        SetVolume(1);
        engine::Log::Info("[AdsHelper] InterstitialAdReadyEvent : ");
    }));
    _connections.push_back(n.InterstitialLoadFailed.Connect([this](std::string e) { OnInterstitialLoadFailed(e); }));
    _connections.push_back(
        n.InterstitialShowSucceeded.Connect([] { engine::Log::Info("[AdsHelper] InterstitialAdShowSucceededEvent : "); }));
    _connections.push_back(n.InterstitialShowFailed.Connect([this](std::string e) { OnInterstitialShowFailed(e); }));
    _connections.push_back(n.InterstitialClicked.Connect([] { engine::Log::Info("[AdsHelper] InterstitialAdClickedEvent : "); }));
    _connections.push_back(n.InterstitialOpened.Connect([this] {
        SetVolume(0);
        engine::Log::Info("[AdsHelper] InterstitialAdOpenedEvent : ");
    }));
    _connections.push_back(n.InterstitialClosed.Connect([this] { OnInterstitialClosed(); }));
    _connections.push_back(n.ImpressionSucceeded.Connect([this](platform::AdImpressionData d) { OnImpression(d); }));
    // A scene load drops what a pending video would have called.
    _connections.push_back(_world.Scenes().SceneLoaded.Connect([this](engine::Scene&) {
        // With the callbacks gone, a later reward event calls nothing into the old scene, and
        // closing the video is not reported as ClosedEarly.
        _onRewardVideoShown = nullptr;
        _onRewardVideoFailed = nullptr;
    }));
    _connections.push_back(_world.ApplicationPause.Connect([this](bool paused) { _network.OnApplicationPause(paused); }));
    // Focus is the inverse of pause: losing it tells the network that the application is paused.
    _connections.push_back(_world.ApplicationFocus.Connect([this](bool focus) { _network.OnApplicationPause(!focus); }));

    // Called after all the handlers are connected, so events raised during the start-up are heard.
    _network.Init(_settings.appKey);
    _network.ValidateIntegration();
    // Loaded ahead of need, since TryPlayInterstitialVideo shows only an advert that is ready.
    _network.LoadInterstitial();
    // Set last: IsRewardedVideoAvailable and TryPlayInterstitialVideo refuse to work until the
    // network has been set up.
    _initialized = true;
    engine::Log::Info("ServicesInitiator: Ads helper initialized");
}

bool AdsHelper::IsRewardedVideoAvailable() const { return _initialized && _network.IsRewardedVideoAvailable(); }

void AdsHelper::PlayRewardVideo(std::function<void()> onSuccess, std::function<void()> onFailed, VideoPlace) {
    if (!IsRewardedVideoAvailable()) {
        // Neither callback runs in this case; listeners of RewardedMissed are the ones who learn
        // that there was no video.
        RewardedMissed.Invoke(RewardedMiss::NoVideo);
        return;
    }
    try {
        SetVolume(0);
        // Stored before the show call, so that events raised from within it already find the
        // callbacks.
        _onRewardVideoShown = std::move(onSuccess);
        _onRewardVideoFailed = std::move(onFailed);
        // A rewarded video also pushes back the next interstitial, because both kinds share this
        // time.
        _lastAdsPlayingTime = _world.Clock().UtcNow();
        Freeze();
        _network.ShowRewardedVideo("DefaultRewardedVideo");
    } catch (const std::exception& ex) {
        engine::Log::Error("[AdsHelper] Playing reward failed: {}", ex.what());
    }
}

bool AdsHelper::TryPlayInterstitialVideo() {
    const engine::DateTime now = _world.Clock().UtcNow();
    // The gap is measured from when the last advert of either kind was started, not from when it
    // closed. A call exactly MinRewardDelay seconds later is let through.
    if (now < _lastAdsPlayingTime + engine::SecondsToDuration(MinRewardDelay)) return false;
    if (!_initialized) return false;
    // Nothing to show yet: this call only asks for a load, and the advert can be played by a later
    // call.
    if (!_network.IsInterstitialReady()) {
        _network.LoadInterstitial();
        return false;
    }
    try {
        // Taken before showing, so the attempt itself starts the waiting time, whether or not the
        // advert appears.
        _lastAdsPlayingTime = now;
        engine::Log::Info("[AdsHelper] Interstitial played!");
        // Listeners are told before the game is frozen and the advert is shown.
        InterstitialStarts.Invoke();
        Freeze();
        _network.ShowInterstitial();
        return true;
    } catch (const std::exception& ex) {
        engine::Log::Error("[AdsHelper] {}", ex.what());
        return false;
    }
}

void AdsHelper::ShowBanner() {
    if (_isBannerShowed) {
        engine::Log::Error("[AdsHelper] Trying to load banner when is showed");
        return;
    }
    engine::Log::Info("[AdsHelper] Trying to load banner");
    _isBannerShowed = true;
}

// The advert holds play like a dialog does; the dialog it was asked from keeps holding it after.
void AdsHelper::Freeze() {
    _playing = true;
    PlayPause::Of(_world).Hold(PlayPause::Reason::Advert);
}

void AdsHelper::Unfreeze() {
    // One video can reach this twice, from its ended and its closed event. The flag lets only the
    // first call release the hold, while the volume is restored each time.
    if (_playing) PlayPause::Of(_world).Release(PlayPause::Reason::Advert);
    _playing = false;
    SetVolume(1);
}

void AdsHelper::SetVolume(float volume) { engine::AudioSystem::Of(_world).SetListenerVolume(volume); }

void AdsHelper::OnRewardedStarted() {
    Freeze();
    SetVolume(0);
    engine::Log::Info("[AdsHelper] RewardedVideoAdStartedEvent : ");
}

void AdsHelper::OnRewardedRewarded(const std::string& placement) {
    SetVolume(1);
    engine::Log::Info("[AdsHelper] RewardedVideoAdRewardedEvent : {}", placement);
    // Moved into a local and both members cleared before the call, so a callback that asks for
    // another video can store a new pair without having it wiped here. The explicit clearing is
    // needed because a moved-from function has no specified content. The game stays held until the
    // ended or closed event.
    auto callback = std::move(_onRewardVideoShown);
    _onRewardVideoShown = nullptr;
    _onRewardVideoFailed = nullptr;
    if (callback) callback();
}

void AdsHelper::OnRewardedEnded() {
    Unfreeze();
    engine::Log::Info("[AdsHelper] RewardedVideoAdEndedEvent : ");
}

void AdsHelper::OnRewardedClosed() {
    // Raised while the advert's hold on play is still in place; it is released on the next line.
    GameEvents::Raise(RewardedAdClosed{});
    Unfreeze();
    // A video closed before paying out reports nothing to its caller; the offer stays. The
    // player is told (a video that paid out has cleared its callback already).
    const bool unpaid = static_cast<bool>(_onRewardVideoShown);
    _onRewardVideoShown = nullptr;
    _onRewardVideoFailed = nullptr;
    if (unpaid) RewardedMissed.Invoke(RewardedMiss::ClosedEarly);
    engine::Log::Info("[AdsHelper] RewardedVideoAdClosedEvent : ");
}

void AdsHelper::OnRewardedShowFailed(const std::string& error, const std::string& description) {
    Unfreeze();
    // The same order as for a reward: take the callback, clear both, then call. The caller's own
    // callback runs before the general RewardedMissed notice.
    auto callback = std::move(_onRewardVideoFailed);
    _onRewardVideoShown = nullptr;
    _onRewardVideoFailed = nullptr;
    if (callback) callback();
    RewardedMissed.Invoke(RewardedMiss::ShowFailed);
    engine::Log::Info("[AdsHelper] RewardedVideoAdShowFailedEvent : {}", error);
    engine::Log::Info("[AdsHelper] RewardedVideoAdShowFailedEvent : Description ({})", description);
}

void AdsHelper::OnInterstitialLoadFailed(const std::string& error) {
    engine::Log::Info("[AdsHelper] InterstitialAdLoadFailedEvent : {}", error);
    // With an advert at hand there is nothing to retry.
    if (_network.IsInterstitialReady()) return;
    // The retry may come due after this helper is gone. The weak pointer has then expired and the
    // callback does nothing, instead of using a destroyed object.
    std::weak_ptr<bool> alive = _alive;
    // The wait keeps a lasting failure, such as no connection, from turning into a tight loop. A
    // retry that fails raises the same event and schedules the next, so the attempts go on until
    // an advert is ready.
    _delayedCallback.Invoke(InterstitialRetryDelay, DelayedCallbackAction([this, alive] {
                                if (!alive.expired()) _network.LoadInterstitial();
                            }));
}

void AdsHelper::OnInterstitialClosed() {
    Unfreeze();
    engine::Log::Info("[AdsHelper] InterstitialAdClosedEvent : ");
    if (!_network.IsInterstitialReady()) _network.LoadInterstitial();
    // Raised last, when play has resumed and the next advert has been asked for.
    GameEvents::Raise(InterstitialClosed{});
}

void AdsHelper::OnInterstitialShowFailed(const std::string& error) {
    // A failed show has to undo the freeze made by TryPlayInterstitialVideo. Unlike a normal
    // close, it raises no InterstitialClosed.
    Unfreeze();
    engine::Log::Info("[AdsHelper] InterstitialAdShowFailedEvent : {}", error);
    if (!_network.IsInterstitialReady()) _network.LoadInterstitial();
}

void AdsHelper::OnImpression(const platform::AdImpressionData& d) {
    // Numbers are sent as text; the plain format gives the shortest form that reads back to the
    // same value, so 0.0125 goes out as "0.0125".
    _tracker.LogEvent("ad_impression", {{"ad_platform", _network.PlatformName()},
                                        {"adNetwork", d.adNetwork},
                                        {"adUnit", d.adUnit},
                                        {"instanceName", d.instanceName},
                                        {"currency", "USD"},
                                        {"value", fmt::format("{}", d.revenue)},
                                        {"auctionId", d.auctionId},
                                        {"lifetimeRevenue", fmt::format("{}", d.lifetimeRevenue)},
                                        {"country", d.country},
                                        {"ab", d.ab},
                                        {"segmentName", d.segmentName},
                                        {"placement", d.placement},
                                        {"instanceId", d.instanceId},
                                        {"precision", d.precision},
                                        {"encryptedCPM", d.encryptedCpm},
                                        {"conversionValue", std::to_string(d.conversionValue)}});
    // The same impression under other keys: here instanceName becomes the ad unit's name and
    // adUnit becomes the format, so the two events can't share one parameter list.
    _revenueAnalytics.LogEvent("ad_revenue_uac", {{"ad_platform", _network.PlatformName()},
                                                  {"ad_source", d.adNetwork},
                                                  {"ad_unit_name", d.instanceName},
                                                  {"ad_format", d.adUnit},
                                                  {"currency", "USD"},
                                                  {"value", fmt::format("{}", d.revenue)}});
}

}  // namespace game
