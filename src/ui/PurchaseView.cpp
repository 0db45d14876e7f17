/*
 * Runs one purchase card: its price or loading wheel, its button and its refreshes. Initialize
 * connects the card to the button, the purchases and the player's resources, then calls SetView.
 * SetPrice either shows the price or disables the button and sets _waitingForPrice; Update then
 * asks again at intervals until the store answers, and refreshes the card.
 */
#include "ui/PurchaseView.h"

#include "core/components/LocalizedText.h"
#include "core/utils/GameEvents.h"
#include "core/utils/Localization.h"
#include "economy/IPlayerResourceService.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "monetization/IDialogPurchases.h"
#include "ui/ShopEvents.h"
#include "ui/UiSound.h"

#include <string>

namespace game {

void PurchaseView::Initialize(const Services& services) {
    try {
        _services = services;
        if (!_services.purchases) {
            // No purchase service in this scene (yet): the card waits like one whose price is unknown.
            if (_base.actionButton) _base.actionButton->SetInteractable(false);
            // This path returns before connecting anything and arms no retry.
            SetPriceLabel("");
            ShowWheel(true);
            return;
        }
        if (_base.actionButton) _connections.push_back(_base.actionButton->onClick.Connect([this] { OnActionButtonClick(); }));
        // The event reports every purchase, so each card picks out its own id.
        _connections.push_back(_services.purchases->PurchaseBought.Connect([this](PurchaseId id) {
            if (id != _base.purchaseId) return;
            GameEvents::Raise(ShopPurchaseBought{id});
            UpdateView();
        }));
        if (_services.resources)
            _connections.push_back(_services.resources->ResourceAppended.Connect([this](ResourceAmountChangedEventArgs a) {
                // Only the resource this card is priced in matters: a gold card ignores changes to
                // the others.
                if (a.Type == _services.purchases->PriceType(_base.purchaseId)) UpdateView();
            }));
        SetView();
    } catch (const std::exception& ex) {
        // Rethrown after logging, so that PremShopDialog::SetArgs can hide the card.
        engine::Log::Error("[PurchaseView] {}: {}", ToString(_base.purchaseId), ex.what());
        throw;
    }
}

void PurchaseView::OnActionButtonClick() {
    if (!_services.purchases) return;
    // Only real-money cards report the click; gold and ad cards go straight to TryBuy.
    if (_services.purchases->PriceType(_base.purchaseId) == GameResourcesType::REAL_MONEY)
        GameEvents::Raise(ShopPurchaseClicked{_base.purchaseId});
    PlayClick(_services.audio);
    _services.purchases->TryBuy(_base.purchaseId);
}

void PurchaseView::SetPriceLabel(const std::string& text) {
    if (!_base.priceText) return;
    if (auto* l = _base.priceText->gameObject().GetComponent<LocalizedText>())
        l->SetRawText(text);
    else
        _base.priceText->SetText(text);
}

void PurchaseView::ShowWheel(bool visible) {
    if (!_base.loadingWheel) return;
    // Ends the earlier spin first, so repeated calls never stack two tweens on one wheel.
    _wheelSpin.Kill();
    _base.loadingWheel->SetLocalScale(engine::Vec3(visible ? 1.0f : 0.0f));
    if (!visible) return;
    _base.loadingWheel->SetLocalEulerAngles({0, 0, 0});
    // FastBeyond360 makes a full turn of -360 degrees count as motion rather than as no change.
    // Linear easing and incremental loops join the turns without a jerk.
    _wheelSpin = engine::DOLocalRotate(*_base.loadingWheel, {0, 0, -360}, 1.0f, engine::RotateMode::FastBeyond360)
                     .SetEase(engine::Ease::Linear)
                     .SetLoops(-1, engine::LoopType::Incremental)
                     .SetUpdate(true);
}

// Needs a purchase service, which it dereferences unchecked.
void PurchaseView::SetPrice() {
    SetPriceLabel("");
    ShowWheel(false);
    std::string text;
    IDialogPurchases& p = *_services.purchases;
    if (p.TryGetPriceString(_base.purchaseId, text)) {
        _waitingForPrice = false;
        const GameResourcesType type = p.PriceType(_base.purchaseId);
        // At a price of 500 gold, a balance of 500 gives full alpha and 499 gives
        // ShortOfGoldAlpha. This only dims the card; the button is left alone.
        if (type == GameResourcesType::GOLD && _base.canvasGroup && _services.resources)
            _base.canvasGroup->SetAlpha(
                _services.resources->GetResourceAmount(GameResourcesType::GOLD) >= p.Price(_base.purchaseId) ? 1.0f
                                                                                                             : ShortOfGoldAlpha);
        if (type == GameResourcesType::AD) {
            SetPriceLabel(_services.localization ? _services.localization->Translate("FREE") : "Free");
        } else {
            SetPriceLabel(text);
        }
        return;
    }
    // The store has not answered yet: spin and ask again every few seconds.
    if (_base.actionButton) _base.actionButton->SetInteractable(false);
    ShowWheel(true);
    _waitingForPrice = true;
    _retryIn = PriceRetrySeconds;
}

void PurchaseView::Update() {
    if (!_waitingForPrice) return;
    // Unscaled time keeps the retries going while the game is paused.
    _retryIn -= GetWorld().GetTime().unscaledDeltaTime;
    if (_retryIn > 0) return;
    // Rearmed before asking, so a failed try waits a full interval instead of repeating every
    // frame.
    _retryIn = PriceRetrySeconds;
    std::string text;
    if (!_services.purchases || !_services.purchases->TryGetPriceString(_base.purchaseId, text)) return;
    _waitingForPrice = false;
    ShowWheel(false);
    // Undoes the disabling in SetPrice; UpdateView comes after it and so has the last word.
    if (_base.actionButton) _base.actionButton->SetInteractable(true);
    UpdateView();
}

void PurchaseView::OnDestroy() {
    _connections.clear();
    // The spin loops without end, so it has to be killed here.
    _wheelSpin.Kill();
    _waitingForPrice = false;
}

}  // namespace game
