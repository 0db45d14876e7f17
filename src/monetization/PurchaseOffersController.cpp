/*
 * Turns play time, spawner visits and a full storage into boost offers. Each trigger passes
 * through MayOfferNow and ends in Offer, which asks the dialog system for the dialog and opens it
 * in a callback, where the way is checked again. The double-money offer is a flag that Tick keeps
 * trying, while the other two come from events connected by StartListening and also need a time
 * interval and a lucky draw.
 */
#include "monetization/PurchaseOffersController.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "monetization/GetBoostDialogArgs.h"
#include "monetization/PremPurchaseController.h"
#include "truck/PlayerInstanceController.h"
#include "uikit/IDialogController.h"

namespace game {

PurchaseOffersController::PurchaseOffersController(IDialogController& dialogController, InterstitialPlayer& interstitialPlayer,
                                                   PremPurchaseController& premPurchaseController,
                                                   PlayerInstanceController& playerInstanceController,
                                                   TransferAnimationController* animationSource, engine::World& world,
                                                   ITutorialGates* tutorial)
    : _dialogController(dialogController),
      _interstitialPlayer(interstitialPlayer),
      _premPurchaseController(premPurchaseController),
      _playerInstanceController(playerInstanceController),
      _animationSource(animationSource),
      _world(world),
      _tutorial(tutorial) {
    _hook = _world.ConnectHook(engine::LoopPhase::Update, [this] { Tick(); });
    std::weak_ptr<bool> alive = _alive;
    // The wait may end after this object is gone; the weak pointer has then expired and the
    // callback leaves the dangling pointer alone.
    _premPurchaseController.WhenInitialized([this, alive] {
        if (!alive.expired()) OnReady();
    });
}

PurchaseOffersController::~PurchaseOffersController() {
    *_alive = false;
    Dispose();
}

bool PurchaseOffersController::MayOfferNow() const {
    if (_offerRequested || _played < FirstOfferAfterPlay) return false;
    // _lastOfferAt below zero means that no offer has opened yet. After one opened at 200 played
    // seconds, the next may come at 440.
    if (_lastOfferAt >= 0 && _played < _lastOfferAt + OfferSpacing) return false;
    if (_dialogController.IsAnyDialogOpened() || _dialogController.IsAnyDialogQueued()) return false;
    return !(_tutorial && _tutorial->IsCharacterShown());
}

void PurchaseOffersController::Tick() {
    _played += _world.GetTime().deltaTime;
    if (_moneyOfferDue && MayOfferNow()) {
        // Cleared before the call, because the dialog callback inside Offer may set it again;
        // clearing it afterwards could undo that.
        _moneyOfferDue = false;
        Offer(PurchaseId::BOOST_X2_MONEY_INCOME, false);
    }
}

void PurchaseOffersController::OnReady() {
    if (!_tutorial) {
        // A scene without the tutorial: nothing to wait for but the play time.
        _moneyOfferDue = true;
        StartListening();
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    _tutorial->WhenReady([this, alive] {
        if (!alive.expired()) OnTutorialReady();
    });
}

void PurchaseOffersController::OnTutorialReady() {
    std::weak_ptr<bool> alive = _alive;
    if (_tutorial->IsCompleted(TutorialGate::FastUpgradeButton)) {
        _moneyOfferDue = true;
    } else {
        _tutorial->WhenCompleted(TutorialGate::FastUpgradeButton, [this, alive] {
            if (alive.expired()) return;
            _moneyOfferDue = true;
            StartListening();
        });
    }
    if (_tutorial->IsCompleted(TutorialGate::TasksReward)) {
        StartListening();
    } else {
        _tutorial->WhenCompleted(TutorialGate::TasksReward, [this, alive] {
            if (!alive.expired()) StartListening();
        });
    }
}

void PurchaseOffersController::StartListening() {
    // Either gate may start it; listening twice would handle every trigger twice.
    if (_listening) return;
    _listening = true;
    _spawnerVisited = _playerInstanceController.SpawnerVisited.Connect([this] { PlayerOnSpawnerVisited(); });
    _storageFull = _playerInstanceController.GetTrashStorage().StorageIsFull.Connect([this] { StorageOnStorageIsFull(); });
}

void PurchaseOffersController::Dispose() {
    _listening = false;
    _spawnerVisited.Disconnect();
    _storageFull.Disconnect();
}

void PurchaseOffersController::PlayerOnSpawnerVisited() {
    if (!MayOfferNow()) return;
    const engine::DateTime now = _world.Clock().UtcNow();
    // The interval runs on the UTC clock, unlike the played seconds in MayOfferNow. The stored
    // time starts at the minimum date, so the first visit passes.
    if (now < _lastQuickCleaningOfferTime + engine::SecondsToDuration(OfferInterval)) return;
    // Of the draws 0 to 4 only 4 goes on. A losing draw leaves the stored time alone, so the next
    // visit may draw again.
    if (_world.Rng().Range(0, OfferChance) != OfferChance - 1) return;
    _lastQuickCleaningOfferTime = now;
    Offer(PurchaseId::BOOST_QUICK_SPAWNER_CLEANING, false);
}

void PurchaseOffersController::StorageOnStorageIsFull() {
    if (!MayOfferNow()) return;
    const engine::DateTime now = _world.Clock().UtcNow();
    if (now < _quickSellOfferTime + engine::SecondsToDuration(OfferInterval)) return;
    if (_world.Rng().Range(0, OfferChance) != OfferChance - 1) return;
    // Stored before the offer is made, so the interval starts even if the purchase turns out to be
    // unavailable or the dialog is dropped.
    _quickSellOfferTime = now;
    Offer(PurchaseId::BOOST_QUICK_SELL_ONE_TIME, true);
}

bool PurchaseOffersController::Offer(PurchaseId id, bool withAnimation) {
    Purchase* purchase = _premPurchaseController.FindPurchase(id);
    AvailabilityStatus status;
    if (!purchase || !purchase->IsPurchaseAvailable(status)) return false;
    std::weak_ptr<bool> alive = _alive;
    // Blocks further offers through MayOfferNow until the callback or the catch block clears it.
    // It is set before AddCaller so that a callback run at once would still leave it cleared.
    _offerRequested = true;
    try {
        _dialogController.AddCaller(this, DialogType::GET_BOOST_DIALOG, [this, alive, purchase, withAnimation, id] {
            if (alive.expired()) return;
            _dialogController.RemoveCaller(this, DialogType::GET_BOOST_DIALOG);
            _offerRequested = false;
            // Loaded meanwhile, another dialog may have been asked for: it goes first, this one is dropped.
            if (_dialogController.IsAnyDialogOpened() || _dialogController.IsAnyDialogQueued()) {
                // Only the double-money offer is put back for Tick to retry; the other two wait
                // for their next trigger.
                if (id == PurchaseId::BOOST_X2_MONEY_INCOME) _moneyOfferDue = true;
                return;
            }
            // Spacing counts from the moment the dialog opens, so a dropped offer does not delay
            // the next.
            _lastOfferAt = _played;
            ++_offersMade;
            _dialogController.OpenDialog(
                DialogType::GET_BOOST_DIALOG,
                std::make_unique<GetBoostDialogArgs>(&_interstitialPlayer, _premPurchaseController, *purchase, withAnimation,
                                                     withAnimation ? _animationSource : nullptr));
        });
    } catch (const std::exception&) {
        // Left set, the flag would make MayOfferNow refuse every later offer.
        _offerRequested = false;
        if (!_dialogMissingReported)
            engine::Log::Info("[PurchaseOffersController] No get-boost dialog in this game: boost offers wait for it");
        _dialogMissingReported = true;
        return false;
    }
    return true;
}

}  // namespace game
