/*
 * Shows a reward and grants it on closing. Take merely calls Close, which does the granting, so
 * the button and other ways of closing share one path.
 */
#include "bonuses/BonusRewardDialog.h"

#include "core/utils/TextUtils.h"
#include "economy/IPlayerResourceService.h"
#include "engine/ui/Button.h"
#include "engine/scene/Container.h"
#include "engine/ui/Text.h"

namespace game {

void BonusRewardDialog::Inject(engine::Container& container) {
    _resources = container.TryResolve<IPlayerResourceService>();
    // The text is written here, so SetReward must come before Inject.
    if (_amountText) _amountText->SetText("x" + TextUtils::ToShortString(_amount));
}

void BonusRewardDialog::OnEnable() {
    Dialog::OnEnable();
    // A nonzero token means already subscribed, which prevents double handlers.
    if (_takeButton && !_takeToken) _takeToken = _takeButton->onClick.Subscribe([this] { Take(); });
}

void BonusRewardDialog::OnDisable() {
    if (_takeButton && _takeToken) _takeButton->onClick.Unsubscribe(_takeToken);
    _takeToken = 0;
    Dialog::OnDisable();
}

void BonusRewardDialog::Take() { Close(); }

void BonusRewardDialog::Close() {
    if (IsClosed()) return;
    if (!_taken && _resources && _amount > 0)
        _resources->AppendResource(_rewardType, _amount, ResourceSupplierType::TRASH_BONUS_COLLECTING, true);
    _taken = true;
    Dialog::Close();
}

}  // namespace game
