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
    std::weak_ptr<bool> alive = _alive;
    _premPurchaseController.WhenInitialized([this, alive] {
        if (!alive.expired()) OnReady();
    });
}

PurchaseOffersController::~PurchaseOffersController() {
    *_alive = false;
    Dispose();
}

void PurchaseOffersController::OnReady() {
    if (!_tutorial) {
        // A scene without the tutorial: nothing to wait for.
        Offer(PurchaseId::BOOST_X2_MONEY_INCOME, false);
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
        Offer(PurchaseId::BOOST_X2_MONEY_INCOME, false);
    } else {
        _tutorial->WhenCompleted(TutorialGate::FastUpgradeButton, [this, alive] {
            if (alive.expired()) return;
            Offer(PurchaseId::BOOST_X2_MONEY_INCOME, false);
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
    if (_dialogController.IsAnyDialogOpened()) return;
    if (_tutorial && _tutorial->IsCharacterShown()) return;
    const engine::DateTime now = _world.Clock().UtcNow();
    if (now < _lastQuickCleaningOfferTime + engine::SecondsToDuration(OfferInterval)) return;
    if (_world.Rng().Range(0, OfferChance) != OfferChance - 1) return;
    _lastQuickCleaningOfferTime = now;
    Offer(PurchaseId::BOOST_QUICK_SPAWNER_CLEANING, false);
}

void PurchaseOffersController::StorageOnStorageIsFull() {
    if (_dialogController.IsAnyDialogOpened()) return;
    const engine::DateTime now = _world.Clock().UtcNow();
    if (now < _quickSellOfferTime + engine::SecondsToDuration(OfferInterval)) return;
    if (_world.Rng().Range(0, OfferChance) != OfferChance - 1) return;
    _quickSellOfferTime = now;
    Offer(PurchaseId::BOOST_QUICK_SELL_ONE_TIME, true);
}

bool PurchaseOffersController::Offer(PurchaseId id, bool withAnimation) {
    Purchase* purchase = _premPurchaseController.FindPurchase(id);
    AvailabilityStatus status;
    if (!purchase || !purchase->IsPurchaseAvailable(status)) return false;
    std::weak_ptr<bool> alive = _alive;
    try {
        _dialogController.AddCaller(this, DialogType::GET_BOOST_DIALOG, [this, alive, purchase, withAnimation] {
            if (alive.expired()) return;
            _dialogController.RemoveCaller(this, DialogType::GET_BOOST_DIALOG);
            ++_offersMade;
            _dialogController.OpenDialog(
                DialogType::GET_BOOST_DIALOG,
                std::make_unique<GetBoostDialogArgs>(&_interstitialPlayer, _premPurchaseController, *purchase, withAnimation,
                                                     withAnimation ? _animationSource : nullptr));
        });
    } catch (const std::exception&) {
        if (!_dialogMissingReported)
            engine::Log::Info("[PurchaseOffersController] No get-boost dialog in this game: boost offers wait for it");
        _dialogMissingReported = true;
        return false;
    }
    return true;
}

}  // namespace game
