/*
 * Settles the reward of a collected bonus as single or double, then closes the dialog. _state
 * records the decision: Take pays single and closes, while TakeX2 starts the video purchase and
 * waits for PurchaseBought or PurchaseFailed. A failed or unavailable video goes through
 * PaySingleBecause, which pays, shows the reason and closes after a delay. Close pays the single
 * reward when nothing has been chosen yet.
 */
#include "ui/CollectingBonusDialog.h"

#include "audio/AudioController.h"
#include "core/components/LocalizedText.h"
#include "core/utils/Localization.h"
#include "core/utils/TextUtils.h"
#include "economy/IPlayerResourceService.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tweens/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "monetization/IDialogPurchases.h"
#include "ui/UiSound.h"

namespace game {

void CollectingBonusDialog::Initialize(IDialogPurchases* purchases, AudioController* audio, Localization* localization,
                                       IPlayerResourceService* resources) {
    // A second call would connect the buttons and purchase signals twice.
    if (_initialized) return;
    _initialized = true;
    _purchases = purchases;
    _audio = audio;
    _localization = localization;
    _resources = resources;
    if (!HasBonusPurchase())
        engine::Log::Warning("[CollectingBonusDialog] The purchases have not started; the bonus pays {} money",
                             _parts.fallbackMoney);
    if (_parts.amountText)
        _parts.amountText->SetText("x" + TextUtils::ToShortString(HasBonusPurchase()
                                                                      ? _purchases->Amount(_parts.bonusPurchaseData)
                                                                      : _parts.fallbackMoney));
    if (_parts.messageText) _parts.messageText->SetText("");
    if (_parts.takeBtn)
        _connections.push_back(_parts.takeBtn->onClick.Connect([this] {
            PlayClick(_audio);
            Take();
        }));
    if (_parts.takeX2Btn)
        _connections.push_back(_parts.takeX2Btn->onClick.Connect([this] {
            PlayClick(_audio);
            TakeX2();
        }));
    if (_purchases) {
        // The signal carries the id of whatever was bought, so both the waiting state and the id
        // must match before the dialog counts it as its own double reward.
        _connections.push_back(_purchases->PurchaseBought.Connect([this](PurchaseId id) {
            if (_state == X2State::WaitingForVideo && id == _parts.x2BonusPurchaseData) {
                _state = X2State::PaidDouble;
                Close();
            }
        }));
        _connections.push_back(_purchases->PurchaseFailed.Connect([this](PurchaseId id) {
            if (_state == X2State::WaitingForVideo && id == _parts.x2BonusPurchaseData) PaySingleBecause("BONUS_VIDEO_FAILED");
        }));
    }
}

bool CollectingBonusDialog::HasBonusPurchase() const { return _purchases && _purchases->HasPurchase(_parts.bonusPurchaseData); }

// The state changes before the purchase is tried, so Close and both buttons already see the bonus
// as settled while TryBuy runs. With no bonus purchase, a fallback of 0 or missing resources pays
// nothing.
void CollectingBonusDialog::PaySingle() {
    _state = X2State::PaidSingle;
    if (HasBonusPurchase())
        _purchases->TryBuy(_parts.bonusPurchaseData);
    else if (_resources && _parts.fallbackMoney > 0)
        _resources->AppendResource(GameResourcesType::MONEY, _parts.fallbackMoney, ResourceSupplierType::TRASH_BONUS_COLLECTING,
                                   true);
}

void CollectingBonusDialog::Take() {
    if (IsClosed() || _state != X2State::None) return;
    PaySingle();
    Close();
}

void CollectingBonusDialog::TakeX2() {
    if (IsClosed() || _state != X2State::None) return;
    const bool canDouble = _purchases && _purchases->HasPurchase(_parts.x2BonusPurchaseData) &&
                           _purchases->Availability(_parts.x2BonusPurchaseData) == AvailabilityStatus::AVAILABLE &&
                           _purchases->IsRewardedVideoAvailable();
    if (!canDouble) {
        _state = X2State::WaitingForVideo;
        PaySingleBecause("BONUS_VIDEO_UNAVAILABLE");
        return;
    }
    // Set before TryBuy: the signal handlers react only in this state, so an outcome raised inside
    // the call would otherwise be ignored.
    _state = X2State::WaitingForVideo;
    SetButtonsInteractable(false);
    _purchases->TryBuy(_parts.x2BonusPurchaseData);  // the outcome arrives as PurchaseBought or PurchaseFailed
}

// Pays first and explains afterwards, so closing the dialog during the message cannot lose the
// reward or pay it again.
void CollectingBonusDialog::PaySingleBecause(const char* reasonTerm) {
    PaySingle();
    engine::Log::Info("[CollectingBonusDialog] {}: the plain reward was paid", reasonTerm);
    SetButtonsInteractable(false);
    if (_parts.messageText) {
        auto& label = LocalizedText::Of(*_parts.messageText);
        label.Initialize(_localization);
        label.SetTerm(reasonTerm);
    }
    _closeLater = engine::TweenManager::Of(GetWorld())
                      .DelayedCall(
                          MessageDuration,
                          [this] {
                              // The handle is emptied first, so the Kill in Close does not reach
                              // the call that is running now.
                              _closeLater = {};
                              Close();
                          },
                          this, true);
}

void CollectingBonusDialog::SetButtonsInteractable(bool on) {
    if (_parts.takeBtn) _parts.takeBtn->SetInteractable(on);
    if (_parts.takeX2Btn) _parts.takeX2Btn->SetInteractable(on);
}

void CollectingBonusDialog::Close() {
    if (IsClosed()) return;
    // Only an undecided dialog pays here; PaidSingle and PaidDouble are settled, and
    // WaitingForVideo leaves the payment to the video.
    if (_state == X2State::None) PaySingle();
    // Closed through the close area while the video runs: the video's outcome still pays, but
    // not into a dialog that is gone.
    _closeLater.Kill();
    _connections.clear();
    Dialog::Close();
}

// The delayed call and the handlers capture this, so neither may outlive the component.
void CollectingBonusDialog::OnDestroy() {
    _closeLater.Kill();
    _connections.clear();
}

}  // namespace game
