/*
 * Alternates the shop stand between an offer on show and a timed pause. The displayed state
 * listens for model, skin and purchase events, and moves to the hidden state once the offered skin
 * is bought or worn. The hidden state shrinks the turntable, waits in a routine and switches back,
 * which makes the displayed state choose anew. Connections last from Enter to Exit.
 */
#include "skins/SkinOfferStates.h"

#include "engine/tweens/TransformTweens.h"
#include "skins/ISkinShop.h"
#include "truck/TruckModelController.h"

namespace game {

void SkinOfferDisplayedTruckState::Enter() {
    // Set before Show, because its callback runs at once when the right model already stands
    // there.
    _active = true;
    SkinOffer& stand = *Buffer.SkinOfferInstance;
    TruckModelController& models = *Buffer.InstanceController;
    // A new truck model needs a new copy; the offer is also chosen again, so a random pick may
    // change.
    _modelNumber = models.ModelNumberChanged.Connect([this] { Show(); });
    _skinChanged = models.SkinChanged.Connect([this](TruckSkinType skin) {
        // An empty DisplayedSkin equals no skin, so without an offer a skin change does not hide
        // the stand.
        if (Buffer.SkinOfferInstance->DisplayedSkin() == skin) Buffer.SkinOfferInstance->SwitchState<SkinOfferHiddenTruckState>();
    });
    _bought = Buffer.PurchaseController->PurchaseBought.Connect([this](const std::string& id) {
        if (id == Buffer.DisplayedPurchase) Buffer.SkinOfferInstance->SwitchState<SkinOfferHiddenTruckState>();
    });
    Show();
    // A truck already inside sends no new enter event, so the button's state is worked out here.
    stand.ShowButton(stand.IsPlayerTruckInside() && !Buffer.DisplayedPurchase.empty());
}

void SkinOfferDisplayedTruckState::Show() {
    SkinOffer& stand = *Buffer.SkinOfferInstance;
    stand.ChooseOffer();
    if (Buffer.DisplayedPurchase.empty()) return;  // nothing to offer: the stand stays empty
    stand.RefreshLabel();
    stand.ShowOffer([this] {
        if (_active) Buffer.SkinOfferInstance->TweenTurntableTo(1, true);
    });
}

void SkinOfferDisplayedTruckState::Exit(std::function<void()> onComplete) {
    // A model that finishes loading after this point must not grow the turntable during the pause.
    _active = false;
    Buffer.SkinOfferInstance->ShowButton(false);
    _modelNumber.Disconnect();
    _skinChanged.Disconnect();
    _bought.Disconnect();
    onComplete();
}

void SkinOfferDisplayedTruckState::OnTruckEnter(Zorbel&) {
    if (!Buffer.DisplayedPurchase.empty()) Buffer.SkinOfferInstance->ShowButton(true);
}

void SkinOfferDisplayedTruckState::OnTruckExit(Zorbel&) { Buffer.SkinOfferInstance->ShowButton(false); }

void SkinOfferDisplayedTruckState::OnButtonPressed() {
    if (Buffer.DisplayedPurchase.empty()) return;
    ISkinShop& shop = *Buffer.PurchaseController;
    // A copy, since DisplayedPurchase is rewritten whenever an offer is chosen.
    const std::string id = Buffer.DisplayedPurchase;
    if (shop.PurchaseCount(id) == 0) {
        shop.TryBuy(id);  // the purchase flow decides; a purchase arrives as PurchaseBought
        return;
    }
    shop.ApplyPurchase(id);
    // Wearing it raises SkinChanged, which may already have hidden the offer.
    if (Buffer.SkinOfferInstance->IsDisplaying()) Buffer.SkinOfferInstance->SwitchState<SkinOfferHiddenTruckState>();
}

void SkinOfferHiddenTruckState::Enter() {
    SkinOffer& stand = *Buffer.SkinOfferInstance;
    stand.TweenTurntableTo(0, false);
    _wait = stand.StartRoutine(Wait());
}

engine::Routine SkinOfferHiddenTruckState::Wait() {
    co_await engine::WaitForSeconds(Buffer.HiddenStateDuration);
    _wait.Reset();  // the switch below runs Exit inside this routine: nothing left to stop
    Buffer.SkinOfferInstance->SwitchState<SkinOfferDisplayedTruckState>();
}

void SkinOfferHiddenTruckState::Exit(std::function<void()> onComplete) {
    SkinOffer& stand = *Buffer.SkinOfferInstance;
    // Ends a shrink still running, so it cannot work against the next state's growth.
    if (stand.Turntable()) engine::DOKill(*stand.Turntable());
    // Matters when the state is left before the wait is over, as when the stand is destroyed.
    if (_wait.IsRunning()) stand.StopRoutine(_wait);
    onComplete();
}

}  // namespace game
