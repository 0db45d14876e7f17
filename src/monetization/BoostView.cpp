/*
 * Owns one boost button's state machine and ties it to the purchase controller. Configure comes
 * first, then Initialize, which scales everything away and enters the hidden state, and then
 * OnPurchaseControllerInitialized, which looks up the purchase and adds the visible and active
 * states. From there the states drive the view, and a purchase of its own id is passed to the
 * visible state.
 */
#include "monetization/BoostView.h"

#include "engine/scene/GameObject.h"
#include "engine/tweens/TransformTweens.h"
#include "monetization/BoostViewStates.h"
#include "monetization/PremPurchaseController.h"

#include <fmt/format.h>
#include <cmath>

namespace game {

void BoostView::Configure(PurchaseId id, const Parts& parts, float visibleBoostsDuration) {
    _purchaseId = id;
    _parts = parts;
    _visibleBoostsDuration = visibleBoostsDuration;
}

std::string BoostView::FormatTimeLeft(double seconds) {
    // Rounded up, so 00:00 appears only when no time is left: 61.2 s becomes 62 and reads 01:02.
    // Minutes do not roll over into hours, so 3600 s reads 60:00.
    auto s = static_cast<long long>(std::ceil(std::max(0.0, seconds)));
    return fmt::format("{:02d}:{:02d}", s / 60, s % 60);
}

void BoostView::Initialize(PremPurchaseController& purchaseController) {
    _purchaseController = &purchaseController;
    if (_parts.timerTransform) _parts.timerTransform->SetLocalScale(engine::Vec3(0));
    if (!_states.Get<BoostViewHiddenState>()) _states.AddState(std::make_unique<BoostViewHiddenState>(*this));
    transform().SetLocalScale(engine::Vec3(0));
    for (engine::Transform* icon : {_parts.keyIcon, _parts.adIcon})
        if (icon) {
            icon->SetLocalScale(engine::Vec3(0));
            icon->gameObject().SetActive(false);
        }
    SwitchState<BoostViewHiddenState>();
}

void BoostView::OnPurchaseControllerInitialized() {
    if (!_purchaseController) return;
    _purchase = _purchaseController->FindPurchase(_purchaseId);
    if (!_states.Get<BoostViewVisibleState>()) {
        _states.AddState(std::make_unique<BoostViewVisibleState>(*this));
        _states.AddState(std::make_unique<BoostViewActiveState>(*this));
    }
    // Once per view, removed with it: re-entering the visible state adds no listener.
    if (!_bought.Connected())
        _bought = _purchaseController->PurchaseBought.Connect([this](Purchase& p) { PurchaseControllerOnPurchaseBought(p); });
    // The hidden state's Enter reads _purchase and may move on to the active state, so both must
    // be in place before this switch.
    SwitchState<BoostViewHiddenState>();
}

void BoostView::PurchaseControllerOnPurchaseBought(Purchase& purchase) {
    if (purchase.Id() != _purchaseId) return;
    // A purchase made while the view is hidden or active changes nothing here.
    if (auto* visible = dynamic_cast<BoostViewVisibleState*>(_states.Current())) visible->OnBought();
}

void BoostView::OnDestroy() {
    _bought.Disconnect();
    engine::DOKill(transform());
}

}  // namespace game
