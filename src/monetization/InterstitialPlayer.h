#pragma once
// InterstitialPlayer: decides when an interstitial may show: a lucky roll after a sale at the
// exchanger, or a declined boost offer; never with the no-ads purchase, never in the first five
// minutes of a run and never within five minutes of the last advert.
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

    InterstitialPlayer(IAdsService& adsHelper, IPlayerResourceService& resources, IExperienceService& experience,
                       PremPurchaseController& purchaseController, engine::World& world);
    ~InterstitialPlayer();
    InterstitialPlayer(const InterstitialPlayer&) = delete;
    InterstitialPlayer& operator=(const InterstitialPlayer&) = delete;

    void PlayInterstitialVideo(const std::string& placement);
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
};

}  // namespace game
