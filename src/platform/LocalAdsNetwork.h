#pragma once
// LocalAdsNetwork: the ads network of this build. Test adverts "play" as a full-screen overlay
// with a countdown, a close button after a few seconds and a short jingle, and raise every
// notification a real network raises. Lengths count real (unscaled) seconds, since the game is
// frozen while an advert plays; headless runs advance them with the simulated frames. What the
// network does comes from the outcome: adverts that play and pay, no fill, failures to show, or
// a viewer who closes every video early.
#include "engine/base/Event.h"
#include "platform/IAdsNetwork.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Text;
class World;
}  // namespace engine

namespace platform {

enum class AdsOutcome { Ok = 0, None = 1, Fail = 2, Cancel = 3 };

// "ok", "none", "fail", "cancel"; nothing for any other text.
std::optional<AdsOutcome> ParseAdsOutcome(std::string_view text);
std::string_view AdsOutcomeName(AdsOutcome outcome);

class LocalAdsNetwork final : public IAdsNetwork {
public:
    // The preference that picks the outcome when the command line does not.
    static constexpr const char* OutcomePreference = "AdsTestOutcome";
    struct Settings {
        double rewardedLength = 6.0;      // real seconds until the reward
        double interstitialLength = 4.0;  // real seconds until it closes by itself
        double closeAfter = 3.0;          // real seconds before the close button shows
        double loadDelay = 1.5;           // real seconds to fill a request
        double lingerAfterEnd = 1.0;      // the finished advert stays this long, then closes
        std::string jingleClip = "ad_jingle";
    };

    LocalAdsNetwork(engine::World& world, AdsOutcome outcome);
    LocalAdsNetwork(engine::World& world, AdsOutcome outcome, Settings settings);
    ~LocalAdsNetwork() override;
    LocalAdsNetwork(const LocalAdsNetwork&) = delete;
    LocalAdsNetwork& operator=(const LocalAdsNetwork&) = delete;

    std::string PlatformName() const override { return "local_test_network"; }
    void SetConsent(bool accepted) override { _consent = accepted; }
    void SetMetaData(const std::string& key, const std::string& value) override;
    void Init(const std::string& appKey) override;
    void ValidateIntegration() override;
    void OnApplicationPause(bool paused) override { _paused = paused; }

    bool IsRewardedVideoAvailable() const override { return _rewardedAvailable; }
    void ShowRewardedVideo(const std::string& placement) override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return _interstitialReady; }
    void ShowInterstitial() override;

    AdsOutcome Outcome() const { return _outcome; }
    void SetOutcome(AdsOutcome outcome);
    bool IsShowing() const { return _showing != Kind::None; }
    bool IsCloseAvailable() const { return IsShowing() && _elapsed >= _settings.closeAfter; }
    // The viewer's close press; an unfinished rewarded video pays nothing.
    void PressClose();
    bool Consent() const { return _consent; }
    std::string MetaData(const std::string& key) const;
    engine::GameObject* Overlay() const { return _overlay; }

private:
    enum class Kind { None, Rewarded, Interstitial };
    void Tick(double realDelta);
    void Begin(Kind kind, const std::string& placement);
    void Finish();
    void ShowOverlay(bool show);
    void BuildOverlay();
    void RefreshOverlay();
    AdImpressionData Impression(const std::string& adUnit, const std::string& placement);

    engine::World& _world;
    AdsOutcome _outcome;
    Settings _settings;
    bool _initialized = false, _consent = false, _paused = false;
    std::string _metaKey, _metaValue;
    bool _rewardedAvailable = false, _interstitialReady = false;
    double _rewardedLoadLeft = -1, _interstitialLoadLeft = -1;  // < 0: no request running
    Kind _showing = Kind::None;
    std::string _placement;
    double _elapsed = 0;
    bool _rewarded = false;  // this video paid out
    bool _failPending = false;
    double _lifetimeRevenue = 0;
    unsigned _impressions = 0;
    engine::EventToken _hook = 0;
    engine::GameObject* _overlay = nullptr;
    engine::Text* _title = nullptr;
    engine::Text* _countdown = nullptr;
    engine::GameObject* _closeButton = nullptr;
    engine::ScopedConnection _closeClick;
    // The world may go first (the boot outlives it): then there is nothing to take down.
    bool _worldAlive = true;
    engine::ScopedConnection _worldDestroying;
};

}  // namespace platform
