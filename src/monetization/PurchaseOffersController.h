#pragma once
// PurchaseOffersController: offers boosts at the right moments through the get-boost dialog:
// double money once the purchases have started, quick spawner cleaning now and then when the
// truck visits a spawner, a one-time quick sale now and then when the storage is full. Without
// the get-boost dialog in this game no offer is made (the HUD and world boosts still are).
// A new player is not offered anything before the tutorial has shown the quick upgrade (double
// money) and the task reward (the others). Offers are paced by play time in this session (game
// seconds, so time in dialogs and adverts does not count): none before FirstOfferAfterPlay, and
// OfferSpacing between any two. An offer never opens over, or ahead of, another dialog: one that
// is due waits until no dialog is open or asked for.
#include "engine/base/Event.h"
#include "engine/time/Clock.h"
#include "monetization/ITutorialGates.h"
#include "monetization/PurchaseId.h"

#include <memory>

namespace engine {
class World;
}

namespace game {

class IDialogController;
class InterstitialPlayer;
class PlayerInstanceController;
class PremPurchaseController;
class TransferAnimationController;

class PurchaseOffersController {
public:
    static constexpr double OfferInterval = 300.0;        // UTC seconds between two offers of one kind
    static constexpr int OfferChance = 5;                 // one draw in this many makes the offer
    static constexpr double FirstOfferAfterPlay = 180.0;  // game seconds played in this session
    static constexpr double OfferSpacing = 240.0;         // game seconds played between two offers

    PurchaseOffersController(IDialogController& dialogController, InterstitialPlayer& interstitialPlayer,
                             PremPurchaseController& premPurchaseController, PlayerInstanceController& playerInstanceController,
                             TransferAnimationController* animationSource, engine::World& world,
                             ITutorialGates* tutorial = nullptr);
    ~PurchaseOffersController();
    PurchaseOffersController(const PurchaseOffersController&) = delete;
    PurchaseOffersController& operator=(const PurchaseOffersController&) = delete;

    void Dispose();
    int OffersMade() const { return _offersMade; }
    double PlayedSeconds() const { return _played; }
    // Whether an offer may open now: played long enough, spaced from the last, no dialog around.
    bool MayOfferNow() const;

private:
    void OnReady();
    void OnTutorialReady();
    void StartListening();
    void PlayerOnSpawnerVisited();
    void StorageOnStorageIsFull();
    void Tick();
    // Opens the get-boost dialog for that purchase when it can be bought.
    bool Offer(PurchaseId id, bool withAnimation);

    IDialogController& _dialogController;
    InterstitialPlayer& _interstitialPlayer;
    PremPurchaseController& _premPurchaseController;
    PlayerInstanceController& _playerInstanceController;
    TransferAnimationController* _animationSource;
    engine::World& _world;
    ITutorialGates* _tutorial;
    bool _listening = false;
    engine::DateTime _lastQuickCleaningOfferTime = engine::DateTimeMin();
    engine::DateTime _quickSellOfferTime = engine::DateTimeMin();
    engine::ScopedConnection _spawnerVisited, _storageFull;
    int _offersMade = 0;
    double _played = 0;            // game seconds since the scene started
    double _lastOfferAt = -1;      // _played when the last offer opened; < 0 before any
    bool _moneyOfferDue = false;   // the double-money offer waits for its moment
    bool _offerRequested = false;  // asked the dialog system, not opened yet
    // Scoped: the scene container that owns this may outlive the world.
    engine::ScopedConnection _hook;
    bool _dialogMissingReported = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game
