/*
 * Sells the truck's load for money and shows its state through the scale of its transform: zero
 * when hidden, one when shown, looping up to PulseScale while the storage is full. Show connects
 * the click and storage events and Hide drops them, so the button reacts only in between.
 * Initialize must come before Show, because Show connects the storage events only when a player is
 * set and returns early on a repeated call.
 */
#include "monetization/QuickSellButton.h"

#include "audio/AudioController.h"
#include "audio/SoundPlayer.h"
#include "economy/IPlayerResourceService.h"
#include "engine/base/Log.h"
#include "engine/scene/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/ui/Button.h"
#include "trash/TrashContent.h"
#include "truck/PlayerInstanceController.h"

namespace game {

void QuickSellButton::Initialize(PlayerInstanceController& player, AudioController* audio) {
    _playerInstanceController = &player;
    _audioController = audio;
}

void QuickSellButton::Start() {
    // Show may have run before Start; resetting the scale then would hide a button that is meant
    // to be visible.
    if (!_shown) transform().SetLocalScale(engine::Vec3(0));
}

void QuickSellButton::OnDestroy() {
    _click.Disconnect();
    _full.Disconnect();
    _unloaded.Disconnect();
    engine::DOKill(transform());
}

void QuickSellButton::Show() {
    if (_shown) return;
    _shown = true;
    engine::DOKill(transform());
    engine::DOScale(transform(), 1.0f, ShowDuration).SetEase(engine::Ease::OutBack);
    if (_sellButton) _click = _sellButton->onClick.Connect([this] { SellTrash(true); });
    if (_playerInstanceController) {
        TrashStorage& storage = _playerInstanceController->GetTrashStorage();
        _full = storage.StorageIsFull.Connect([this] {
            // A repeated full event must not leave an older endless pulse running beside the new
            // one.
            StopPulse();
            _pulsing = true;
            _onFullAnimationSequence = engine::DOScale(transform(), PulseScale, PulseDuration)
                                           .SetEase(engine::Ease::InCubic)
                                           .SetLoops(-1, engine::LoopType::Yoyo);
        });
        _unloaded = storage.StorageUnloaded.Connect([this](TrashStorageUnloadedEventArgs) {
            StopPulse();
            // The pulse can be stopped anywhere between 1 and 1.1, so the normal size is put back
            // by hand.
            transform().SetLocalScale(engine::Vec3(1));
        });
    }
}

void QuickSellButton::Hide() {
    if (!_shown) return;
    _shown = false;
    _click.Disconnect();
    _full.Disconnect();
    _unloaded.Disconnect();
    StopPulse();
    engine::DOKill(transform());
    engine::DOScale(transform(), 0.0f, ShowDuration).SetEase(engine::Ease::InBack);
}

void QuickSellButton::StopPulse() {
    _onFullAnimationSequence.Kill();
    _pulsing = false;
}

double QuickSellButton::SellTrash(bool updateCounters) {
    if (!_playerInstanceController) {
        engine::Log::Warning("[QuickSellButton] No player truck to sell from");
        return 0;
    }
    TrashContent sold = _playerInstanceController->GetTrashStorage().Unload(UnloadReason::SELLING);
    const double amount = ContentCost(sold);
    if (_audioController) {
        // A missing click sound must not stop the sale: the load has already been unloaded, and
        // the money is added only below.
        try {
            _audioController->GetSoundPlayer().PlaySoundByType(SoundPlayer::SoundType::CLICK, 0.1f);
        } catch (const std::out_of_range&) {
        }
    }
    // Its own supplier: money modifiers raise only sales at the exchanger.
    if (amount > 0)
        _playerInstanceController->PlayerResourceService().AppendResource(
            GameResourcesType::MONEY, amount, ResourceSupplierType::HOT_BUTTON_TRASH_SELL, updateCounters);
    return amount;
}

}  // namespace game
