#pragma once
// InterstitialPlayer: decides when an interstitial may show: a lucky roll after a sale at the
// exchanger; never with the no-ads purchase, never in the first five minutes of a run, never
// within five minutes of the last advert and never soon after the player answered an offer (a
// declined offer is no reason for an advert: the player said no to one a moment ago).
#include "engine/base/Event.h"

#include <string>

namespace engine {
class World;
}

namespace game {

class IAdsService;
class IExperienceService;
class IPlayerResourceService;
class PremPurchaseController;
struct ResourceAmountChangedEventArgs;

class InterstitialPlayer {
public:
    static constexpr double StartUpDelay = 300.0;      // real seconds since the application started
    static constexpr double AfterAdvertDelay = 300.0;  // seconds since the last advert started
    static constexpr int RollAbove = 90;               // a roll of 0..100 above this plays one
    static constexpr double AfterOfferDelay = 120.0;   // real seconds after an offer dialog closed

    InterstitialPlayer(IAdsService& adsHelper, IPlayerResourceService& resources, IExperienceService& experience,
                       PremPurchaseController& purchaseController, engine::World& world);
    ~InterstitialPlayer();
    InterstitialPlayer(const InterstitialPlayer&) = delete;
    InterstitialPlayer& operator=(const InterstitialPlayer&) = delete;

    void PlayInterstitialVideo(const std::string& placement);
    // An offer was answered (taken or closed): no interstitial for a while.
    void NoteOfferClosed();
    void Dispose();
    int Requests() const { return _requests; }

private:
    void ResourcesOnResourceAppended(ResourceAmountChangedEventArgs args);

    IAdsService& _adsHelper;
    IPlayerResourceService& _resources;
    IExperienceService& _experience;
    PremPurchaseController& _purchaseController;
    engine::World& _world;
    engine::ScopedConnection _appended;
    int _requests = 0;
    double _offerClosedAt = -1;  // real seconds since start; < 0 before any offer
};

}  // namespace game
