/*
 * Implements the three states of a boost button: hidden, visible with a price icon, and active
 * with a countdown. Hidden moves straight to active if the boost still has enough time left;
 * visible returns to hidden when its wait runs out, or goes to active when the purchase is bought;
 * active returns to hidden when the time is up. Each Enter kills the view's running scale tween
 * before starting its own. A routine that ends by switching state clears its own handle first,
 * because the exit stops whatever that handle holds.
 */
#include "monetization/BoostViewStates.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "monetization/BoostView.h"
#include "monetization/IPurchaseData.h"
#include "monetization/PremPurchaseController.h"

namespace game {

namespace {
// Price icons are off while scaled away, so not even their labels draw.
void SetScale(engine::Transform* t, float s) {
    if (!t) return;
    t->SetLocalScale(engine::Vec3(s));
    t->gameObject().SetActive(s > 0);
}
}  // namespace

// ---- hidden ----

void BoostViewHiddenState::Enter() {
    engine::DOKill(_view.transform());
    engine::DOScale(_view.transform(), 0.0f, BoostView::AppearingDuration);
    PremPurchaseController* pc = _view.PurchaseController();
    IPurchaseData* purchase = _view.GetPurchase();
    // With 60 s left the view goes on to active; with 5 s or less it stays hidden. The purchase is
    // null until the controller has been initialized, which also keeps this from switching to the
    // active state before it is registered.
    if (pc && pc->IsInitialized() && purchase && purchase->TimeLeftToWithdrawPurchase() > BoostView::ActiveThreshold)
        _view.SwitchState<BoostViewActiveState>();
}

// ---- visible ----

void BoostViewVisibleState::Enter() {
    engine::DOKill(_view.transform());
    engine::DOScale(_view.transform(), 1.0f, BoostView::AppearingDuration);
    const auto& parts = _view.GetParts();
    PremPurchaseController* pc = _view.PurchaseController();
    const PurchaseId id = _view.GetPurchaseId();
    // A click only asks for the purchase; the switch to active comes through OnBought once it has
    // gone through.
    if (parts.actionButton && pc) _click = parts.actionButton->onClick.Connect([pc, id] { pc->TryBuy(id); });
    _hideRoutine = _view.StartRoutine(HideAfterWait());
    // Decided once per entry: the icon does not change if the number of keys changes while the
    // button is up.
    bool keys = pc && pc->PaysWithKeys(id);
    SetScale(keys ? parts.keyIcon : parts.adIcon, 1);
    SetScale(keys ? parts.adIcon : parts.keyIcon, 0);
    if (parts.ribbonTransform) engine::DOScale(*parts.ribbonTransform, 1.0f, BoostView::AppearingDuration);
}

engine::Routine BoostViewVisibleState::HideAfterWait() {
    co_await engine::WaitForSeconds(_view.VisibleBoostsDuration());
    _hideRoutine.Reset();  // this routine is ending; the exit must not stop it under itself
    _view.SwitchState<BoostViewHiddenState>();
}

void BoostViewVisibleState::OnBought() {
    _view.StopRoutine(_hideRoutine);
    _view.SwitchState<BoostViewActiveState>();
}

void BoostViewVisibleState::Exit(std::function<void()> onComplete) {
    _view.StopRoutine(_hideRoutine);
    engine::DOKill(_view.transform());
    // Leaves the button heading for full size; the next state's Enter kills this tween and sets
    // its own target.
    engine::DOScale(_view.transform(), 1.0f, BoostView::AppearingDuration);
    _click.Disconnect();
    const auto& parts = _view.GetParts();
    SetScale(parts.keyIcon, 0);
    SetScale(parts.adIcon, 0);
    if (parts.ribbonTransform) engine::DOKill(*parts.ribbonTransform);
    onComplete();
}

// ---- active ----

void BoostViewActiveState::Enter() {
    const auto& parts = _view.GetParts();
    IPurchaseData* purchase = _view.GetPurchase();
    if (parts.timerText && purchase) parts.timerText->SetText(BoostView::FormatTimeLeft(purchase->TimeLeftToWithdrawPurchase()));
    _timerRoutine = _view.StartRoutine(Countdown());
    engine::DOKill(_view.transform());
    engine::DOScale(_view.transform(), 1.0f, BoostView::AppearingDuration);
    if (parts.timerTransform) engine::DOKill(*parts.timerTransform);
    // The ribbon shrinks away before the timer grows, 0.5 s each, so the timer is at full size
    // after about 1 s. Without a ribbon the timer grows at once.
    if (parts.ribbonTransform) {
        engine::Transform* timer = parts.timerTransform;
        engine::DOScale(*parts.ribbonTransform, 0.0f, BoostView::AppearingDuration)
            .SetEase(engine::Ease::InBack)
            .OnComplete([timer] {
                if (timer) engine::DOScale(*timer, 1.0f, BoostView::AppearingDuration).SetEase(engine::Ease::OutBack);
            });
    } else if (parts.timerTransform) {
        engine::DOScale(*parts.timerTransform, 1.0f, BoostView::AppearingDuration).SetEase(engine::Ease::OutBack);
    }
}

engine::Routine BoostViewActiveState::Countdown() {
    // The boost's own UTC time left, read every frame: what the view shows is what the boost does.
    IPurchaseData* purchase = _view.GetPurchase();
    // A missing purchase skips the loop, shows 00:00 and leaves the state.
    while (purchase && purchase->TimeLeftToWithdrawPurchase() > 0) {
        if (auto* text = _view.GetParts().timerText)
            text->SetText(BoostView::FormatTimeLeft(purchase->TimeLeftToWithdrawPurchase()));
        co_await engine::NextFrame{};
    }
    if (auto* text = _view.GetParts().timerText) text->SetText(BoostView::FormatTimeLeft(0));
    // Cleared before StopTimer, which would otherwise stop this very coroutine while it is
    // running.
    _timerRoutine.Reset();
    // The callback runs when the tween ends, after this coroutine has finished, so it captures the
    // view pointer by value.
    BoostView* view = &_view;
    StopTimer(BoostView::AppearingDuration, [view] { view->SwitchState<BoostViewHiddenState>(); });
}

// With a duration and a timer, shrinks the timer and calls then at the end of the tween; otherwise
// hides it and calls then before returning.
void BoostViewActiveState::StopTimer(float duration, std::function<void()> then) {
    _view.StopRoutine(_timerRoutine);
    engine::Transform* timer = _view.GetParts().timerTransform;
    if (duration != 0 && timer) {
        engine::DOKill(*timer);
        engine::DOScale(*timer, 0.0f, duration).SetEase(engine::Ease::InBack).OnComplete(std::move(then));
        return;
    }
    if (timer) timer->SetLocalScale(engine::Vec3(0));
    then();
}

// Zero duration makes the exit complete at once instead of waiting for an animation.
void BoostViewActiveState::Exit(std::function<void()> onComplete) { StopTimer(0, std::move(onComplete)); }

}  // namespace game
