/*
 * Plays simulated adverts inside the game's world and raises the load, show, reward and close
 * notifications for them. An update hook calls Tick with real time, which counts down loading,
 * advances the advert on screen and decides when it pays and closes; the Show methods start one
 * through Begin, and Finish ends it. _showing tells what is on screen, so only one advert runs at
 * a time. A rewarded video loads by itself after Init and after each one that closes, whereas an
 * interstitial must be requested through LoadInterstitial.
 */
#include "platform/LocalAdsNetwork.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/OverlayWidgets.h"

#include <fmt/format.h>
#include <cmath>

namespace platform {

// Compares against AdsOutcomeName, so both directions share one set of names. The match is exact:
// "OK" gives nothing. A new outcome has to be added to this list as well as to the switch.
std::optional<AdsOutcome> ParseAdsOutcome(std::string_view text) {
    for (AdsOutcome o : {AdsOutcome::Ok, AdsOutcome::None, AdsOutcome::Fail, AdsOutcome::Cancel})
        if (text == AdsOutcomeName(o)) return o;
    return std::nullopt;
}

std::string_view AdsOutcomeName(AdsOutcome outcome) {
    switch (outcome) {
        case AdsOutcome::Ok:
            return "ok";
        case AdsOutcome::None:
            return "none";
        case AdsOutcome::Fail:
            return "fail";
        case AdsOutcome::Cancel:
            return "cancel";
    }
    return "";
}

LocalAdsNetwork::LocalAdsNetwork(engine::World& world, AdsOutcome outcome) : LocalAdsNetwork(world, outcome, Settings{}) {}

LocalAdsNetwork::LocalAdsNetwork(engine::World& world, AdsOutcome outcome, Settings settings)
    : _world(world), _outcome(outcome), _settings(std::move(settings)) {
    // Real seconds: adverts and their loading go on while the game is frozen under them.
    _hook = _world.AddHook(engine::LoopPhase::Update, [this] { Tick(_world.GetTime().unscaledDeltaTime); });
    // The overlay goes down with the world, so the pointer is dropped here and the destructor then
    // touches neither of them.
    _worldDestroying = _world.Destroying.Connect([this] {
        _worldAlive = false;
        _overlay = nullptr;
    });
}

LocalAdsNetwork::~LocalAdsNetwork() {
    _closeClick.Disconnect();
    if (!_worldAlive) return;
    // The hook's lambda holds this object's address and must not outlive it.
    _world.RemoveHook(_hook);
    if (_overlay && _world.IsAlive(_overlay)) _world.DestroyImmediate(*_overlay);
}

// One pair is remembered: a later call replaces it, and MetaData answers with an empty string for
// any other key.
void LocalAdsNetwork::SetMetaData(const std::string& key, const std::string& value) {
    _metaKey = key;
    _metaValue = value;
}

std::string LocalAdsNetwork::MetaData(const std::string& key) const { return key == _metaKey ? _metaValue : std::string(); }

void LocalAdsNetwork::Init(const std::string& appKey) {
    if (_initialized) return;
    _initialized = true;
    engine::Log::Info("[Ads network] Started{} with outcome \"{}\" (local test adverts)",
                      appKey.empty() ? std::string() : " for app key " + appKey, AdsOutcomeName(_outcome));
    _rewardedLoadLeft = _settings.loadDelay;
}

void LocalAdsNetwork::ValidateIntegration() {
    engine::Log::Info("[Ads network] Integration: rewarded video and interstitial units of the local test network");
}

// Before Init the outcome is just stored. Afterwards, switching to None gives up loaded adverts of
// both kinds at once, and switching back starts a new rewarded load; an interstitial that was
// given up has to be requested again.
void LocalAdsNetwork::SetOutcome(AdsOutcome outcome) {
    _outcome = outcome;
    if (!_initialized) return;
    bool available = outcome != AdsOutcome::None;
    if (!available && _rewardedAvailable) {
        _rewardedAvailable = false;
        RewardedVideoAvailabilityChanged.Invoke(false);
    } else if (available && !_rewardedAvailable) {
        _rewardedLoadLeft = _settings.loadDelay;
    }
    if (!available) _interstitialReady = false;
}

void LocalAdsNetwork::ShowRewardedVideo(const std::string& placement) {
    if (IsShowing() || !_rewardedAvailable) {
        RewardedVideoShowFailed.Invoke("Show failed", "No rewarded video is loaded");
        return;
    }
    // The video stays available after this failure, so another attempt needs no new load.
    if (_outcome == AdsOutcome::Fail) {
        // Reported on the next frame, as a network does after trying to show.
        _failPending = true;
        return;
    }
    _rewardedAvailable = false;
    RewardedVideoAvailabilityChanged.Invoke(false);
    // Comes before the notifications below, so their listeners already find IsShowing() true.
    Begin(Kind::Rewarded, placement);
    RewardedVideoOpened.Invoke();
    RewardedVideoStarted.Invoke();
    ImpressionSucceeded.Invoke(Impression("rewarded_video", placement));
}

void LocalAdsNetwork::LoadInterstitial() {
    // A counter of 0 or more means a request is running; a repeated call is ignored and does not
    // restart the delay.
    if (!_initialized || _interstitialReady || _interstitialLoadLeft >= 0) return;
    _interstitialLoadLeft = _settings.loadDelay;
}

void LocalAdsNetwork::ShowInterstitial() {
    if (IsShowing() || !_interstitialReady) {
        InterstitialShowFailed.Invoke("No interstitial is loaded");
        return;
    }
    // Used up even when the show fails on purpose below, so the next attempt needs a new
    // LoadInterstitial.
    _interstitialReady = false;
    if (_outcome == AdsOutcome::Fail) {
        InterstitialShowFailed.Invoke("The local test network failed to show on purpose");
        return;
    }
    Begin(Kind::Interstitial, "DefaultInterstitial");
    InterstitialOpened.Invoke();
    InterstitialShowSucceeded.Invoke();
    ImpressionSucceeded.Invoke(Impression("interstitial", "DefaultInterstitial"));
}

void LocalAdsNetwork::PressClose() {
    if (!IsCloseAvailable()) return;
    Finish();
}

// The state is reset before ShowOverlay, because the countdown and the close button are drawn from
// _showing and _elapsed.
void LocalAdsNetwork::Begin(Kind kind, const std::string& placement) {
    _showing = kind;
    _placement = placement;
    _elapsed = 0;
    _rewarded = false;
    ShowOverlay(true);
    // Follows ShowOverlay, which may only now have built the object that carries the audio source.
    if (auto* source = _overlay ? _overlay->GetComponent<engine::AudioSource>() : nullptr)
        if (source->Clip()) source->Play();
}

// _showing is cleared before the notifications, so a listener finds no advert in progress; the
// local copy remembers which kind ended. RewardedVideoEnded is raised just for a video that paid,
// RewardedVideoClosed for an early close too.
void LocalAdsNetwork::Finish() {
    Kind kind = _showing;
    _showing = Kind::None;
    ShowOverlay(false);
    if (kind == Kind::Rewarded) {
        if (_rewarded) RewardedVideoEnded.Invoke();
        RewardedVideoClosed.Invoke();
        _rewardedLoadLeft = _settings.loadDelay;
    } else if (kind == Kind::Interstitial) {
        InterstitialClosed.Invoke();
    }
}

void LocalAdsNetwork::Tick(double dt) {
    // A pause holds everything: loading, the advert on screen and a failure still waiting to be
    // reported.
    if (_paused) return;
    if (_failPending) {
        _failPending = false;
        RewardedVideoShowFailed.Invoke("Show failed", "The local test network failed to show on purpose");
    }
    // A load is done when its counter drops below zero, and that negative value also marks it as
    // idle. With a delay of 1.5 and steps of 0.5 it goes 1.0, 0.5, 0, -0.5 and fills on the fourth
    // step.
    if (_rewardedLoadLeft >= 0) {
        _rewardedLoadLeft -= dt;
        // With outcome None the rewarded load runs out silently, while the interstitial below
        // reports a failure.
        if (_rewardedLoadLeft < 0 && _outcome != AdsOutcome::None && !_rewardedAvailable) {
            _rewardedAvailable = true;
            RewardedVideoAvailabilityChanged.Invoke(true);
        }
    }
    if (_interstitialLoadLeft >= 0) {
        _interstitialLoadLeft -= dt;
        if (_interstitialLoadLeft < 0) {
            if (_outcome == AdsOutcome::None)
                InterstitialLoadFailed.Invoke("No fill");
            else {
                _interstitialReady = true;
                InterstitialReady.Invoke();
            }
        }
    }
    if (!IsShowing()) return;
    _elapsed += dt;
    const double length = _showing == Kind::Rewarded ? _settings.rewardedLength : _settings.interstitialLength;
    // Tested ahead of the reward, so one long frame that passes both closeAfter and the full
    // length still closes the video unpaid.
    if (_showing == Kind::Rewarded && _outcome == AdsOutcome::Cancel && _elapsed >= _settings.closeAfter) {
        Finish();  // the viewer skips as soon as the button shows
        return;
    }
    // The time condition stays true while the finished video lingers; _rewarded limits the payout
    // to one per video.
    if (_showing == Kind::Rewarded && !_rewarded && _elapsed >= length) {
        _rewarded = true;
        RewardedVideoRewarded.Invoke(_placement);
    }
    // With the default settings a rewarded video pays at 6 seconds and closes at 7, and an
    // interstitial closes at 5.
    if (_elapsed >= length + _settings.lingerAfterEnd) {
        Finish();
        return;
    }
    RefreshOverlay();
}

AdImpressionData LocalAdsNetwork::Impression(const std::string& adUnit, const std::string& placement) {
    AdImpressionData d;
    // Raised before it is used, so the first auction id is "local-00000001".
    ++_impressions;
    d.adNetwork = "local_test_network";
    d.adUnit = adUnit;
    d.instanceName = adUnit == "interstitial" ? "Local Interstitial" : "Local Rewarded";
    d.auctionId = fmt::format("local-{:08d}", _impressions);
    d.country = "ZZ";
    d.ab = "A";
    d.segmentName = "";
    d.placement = placement;
    d.instanceId = "0";
    d.precision = "ESTIMATED";
    d.encryptedCpm = "";
    d.revenue = adUnit == "interstitial" ? 0.004 : 0.012;
    // The total includes this impression: a rewarded video followed by an interstitial reports
    // 0.012 and then 0.016.
    _lifetimeRevenue += d.revenue;
    d.lifetimeRevenue = _lifetimeRevenue;
    d.conversionValue = 0;
    return d;
}

// Creates the widgets and leaves them hidden. The title, countdown and close button are kept in
// members because RefreshOverlay changes them for each advert.
void LocalAdsNetwork::BuildOverlay() {
    engine::GameObject& root = MakeOverlayCanvas(_world, "AdOverlay", 1000);
    _overlay = &root;
    engine::GameObject& backdrop = MakeRect(_world, root, "Backdrop", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    AddImage(backdrop, {0.06f, 0.07f, 0.12f, 0.97f});
    engine::GameObject& card = MakeRect(_world, root, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {560, 360}, {0, 80});
    AddImage(card, {0.95f, 0.55f, 0.15f, 1}, 36, false);
    engine::GameObject& title = MakeRect(_world, card, "Title", {0, 0.5f}, {1, 1}, {0, 0}, {0, 0});
    _title = &AddText(title, "Test advert", 52, engine::Color::White());
    engine::GameObject& sub = MakeRect(_world, card, "Subtitle", {0, 0}, {1, 0.5f}, {0, 0}, {0, 0});
    AddText(sub, "Local test network", 30, {1, 1, 1, 0.85f});
    engine::GameObject& count = MakeRect(_world, root, "Countdown", {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 100}, {0, -200});
    _countdown = &AddText(count, "", 64, {1, 0.9f, 0.4f, 1});
    engine::Button& close = MakeButton(_world, root, "CloseButton", {1, 1}, {96, 96}, {-70, -90}, "X", {0.2f, 0.2f, 0.25f, 0.9f});
    _closeButton = &close.gameObject();
    _closeClick = close.onClick.Connect([this] { PressClose(); });
    auto& source = root.AddComponent<engine::AudioSource>();
    source.SetPlayOnAwake(false);
    source.SetIgnoreListenerVolume(true);
    auto& audio = engine::AudioSystem::Of(_world);
    source.SetClip(audio.Clip(_settings.jingleClip));
    source.SetOutputAudioMixerGroup(audio.Mixer().FindGroup("UI"));
    root.SetActive(false);
}

void LocalAdsNetwork::ShowOverlay(bool show) {
    // Built on the first show, and again if the world has destroyed it since.
    if (show && (!_overlay || !_world.IsAlive(_overlay))) BuildOverlay();
    if (!_overlay) return;
    // Refreshed before it is activated, so it does not appear with the texts of the previous
    // advert.
    if (show) RefreshOverlay();
    _overlay->SetActive(show);
}

void LocalAdsNetwork::RefreshOverlay() {
    if (!_overlay || !_title) return;
    const bool rewarded = _showing == Kind::Rewarded;
    const double length = rewarded ? _settings.rewardedLength : _settings.interstitialLength;
    _title->SetText(rewarded ? "Rewarded test video" : "Test advert");
    // Rounded up for display: 5.2 seconds left shows 6, and 1 stays until the time is over.
    double left = std::max(0.0, length - _elapsed);
    if (left > 0)
        _countdown->SetText(fmt::format("{}", static_cast<int>(std::ceil(left))));
    else
        _countdown->SetText(rewarded ? "Reward granted!" : "");
    _closeButton->SetActive(IsCloseAvailable());
}

}  // namespace platform
