#pragma once
// PurchaseOffersController: offers boosts at the right moments through the get-boost dialog:
// double money once the purchases have started, quick spawner cleaning now and then when the
// truck visits a spawner, a one-time quick sale now and then when the storage is full. Without
// the get-boost dialog in this game no offer is made (the HUD and world boosts still are).
// A new player is not offered anything before the tutorial has shown the quick upgrade (double
// money) and the task reward (the others).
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
    static constexpr double OfferInterval = 300.0;  // UTC seconds between two offers of one kind
    static constexpr int OfferChance = 5;           // one draw in this many makes the offer

    PurchaseOffersController(IDialogController& dialogController, InterstitialPlayer& interstitialPlayer,
                             PremPurchaseController& premPurchaseController, PlayerInstanceController& playerInstanceController,
                             TransferAnimationController* animationSource, engine::World& world,
                             ITutorialGates* tutorial = nullptr);
    ~PurchaseOffersController();
    PurchaseOffersController(const PurchaseOffersController&) = delete;
    PurchaseOffersController& operator=(const PurchaseOffersController&) = delete;

    void Dispose();
    int OffersMade() const { return _offersMade; }

private:
    void OnReady();
    void OnTutorialReady();
    void StartListening();
    void PlayerOnSpawnerVisited();
    void StorageOnStorageIsFull();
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
    bool _dialogMissingReported = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game
