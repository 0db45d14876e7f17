#pragma once
// Game events of the adverts, raised on GameEvents (core/utils/GameEvents.h).
#include "monetization/PurchaseId.h"

#include <string>

namespace game {

// A rewarded video paying for a purchase was watched to its end.
struct RewardedAdWatched {
    PurchaseId Purchase = PurchaseId::NONE;
};

// The purchase a rewarded video paid for was granted.
struct RewardedAdRewardGranted {
    PurchaseId Purchase = PurchaseId::NONE;
};

// A rewarded video was closed (watched or not).
struct RewardedAdClosed {};

// An interstitial advert was asked for at a placement ("exchanger", ...).
struct InterstitialRequested {
    std::string Placement;
};

// An interstitial advert was closed after showing.
struct InterstitialClosed {};

}  // namespace game
