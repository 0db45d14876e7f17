#pragma once
// IAdsService: adverts as the game asks for them: rewarded videos with their outcome to the
// caller, and interstitials.
#include "engine/base/Event.h"
#include "engine/time/Clock.h"
#include "monetization/VideoPlace.h"

#include <functional>

namespace game {

// Why a rewarded video the player asked for paid nothing.
enum class RewardedMiss { NoVideo = 0, ShowFailed = 1, ClosedEarly = 2 };

class IAdsService {
public:
    virtual ~IAdsService() = default;
    engine::Event<> InterstitialStarts;
    // A requested video paid nothing: none to show, it failed, or it was closed before the end.
    engine::Event<RewardedMiss> RewardedMissed;

    // UTC start of the last rewarded video or interstitial; DateTimeMin() before the first.
    virtual engine::DateTime LastAdsPlayingTime() const = 0;
    // With no video available neither callback is called (RewardedMissed says NoVideo).
    virtual void PlayRewardVideo(std::function<void()> onSuccessCallback, std::function<void()> onFailedCallback,
                                 VideoPlace place) = 0;
    virtual bool TryPlayInterstitialVideo() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
};

}  // namespace game
