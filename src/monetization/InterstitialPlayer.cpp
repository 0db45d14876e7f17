/*
 * Turns trash sales and direct requests into attempts to show an interstitial. The constructor
 * subscribes to resource gains, a matching sale is rolled for, and a winning roll goes on to
 * PlayInterstitialVideo. Direct calls to that method skip the roll but still meet the no-ads and
 * time checks.
 */
#include "monetization/InterstitialPlayer.h"

#include "core/utils/GameEvents.h"
#include "economy/IPlayerResourceService.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "monetization/AdEvents.h"
#include "monetization/IAdsService.h"
#include "monetization/PremPurchaseController.h"

namespace game {

InterstitialPlayer::InterstitialPlayer(IAdsService& adsHelper, IPlayerResourceService& resources, IExperienceService& experience,
                                       PremPurchaseController& purchaseController, engine::World& world)
    : _adsHelper(adsHelper),
      _resources(resources),
      _experience(experience),
      _purchaseController(purchaseController),
      _world(world) {
    engine::Log::Info("[Interstitial player] Initialized");
    _appended = _resources.ResourceAppended.Connect([this](ResourceAmountChangedEventArgs a) { ResourcesOnResourceAppended(a); });
}

InterstitialPlayer::~InterstitialPlayer() { Dispose(); }

// The handler captures this object, so the destructor also comes through here to end the
// connection.
void InterstitialPlayer::Dispose() { _appended.Disconnect(); }

void InterstitialPlayer::ResourcesOnResourceAppended(ResourceAmountChangedEventArgs args) {
    if (args.Type != GameResourcesType::MONEY || args.SupplierType != ResourceSupplierType::EXCHANGER_TRASH_SELL) return;
    engine::Log::Info("[Interstitial player] Request");
    // The roll is 0 to 100, so 91 to 100 win: 10 of 101 values.
    if (_world.Rng().Range(0, 101) > RollAbove) PlayInterstitialVideo("exchanger");
}

void InterstitialPlayer::PlayInterstitialVideo(const std::string& placement) {
    // Read from the store, so the check holds before the purchases have started.
    if (_purchaseController.PurchaseCountOf(PurchaseId::NO_ADS) > 0) return;
    if (_world.GetTime().realtimeSinceStartup < StartUpDelay) return;
    // A negative time means no offer has closed yet. An offer closed at 400 seconds blocks
    // requests until 520.
    if (_offerClosedAt >= 0 && _world.GetTime().realtimeSinceStartup < _offerClosedAt + AfterOfferDelay) return;
    const engine::DateTime now = _world.Clock().UtcNow();
    // Compared in UTC, because the advert service reports a UTC time and not seconds since
    // startup.
    if (now < _adsHelper.LastAdsPlayingTime() + engine::SecondsToDuration(AfterAdvertDelay)) return;
    // Counts attempts, including those where the service shows nothing.
    ++_requests;
    GameEvents::Raise(InterstitialRequested{placement});
    _adsHelper.TryPlayInterstitialVideo();
}

void InterstitialPlayer::NoteOfferClosed() { _offerClosedAt = _world.GetTime().realtimeSinceStartup; }

}  // namespace game
