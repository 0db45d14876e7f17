/*
 * Shows a pulsing badge by one of two routes, chosen by the notification type. The upgrade route
 * looks again for an affordable upgrade at each money change, while the shop route waits out a
 * countdown and then shows the badge. Either initializer calls OnEnable when the component is
 * already enabled, because an earlier enable without the services connected nothing. The type must
 * be set before that, since OnEnable reads it to choose the events.
 */
#include "hud/NotificationHandler.h"

#include "economy/IPlayerResourceService.h"
#include "economy/TruckUpgradesData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "hud/UpgradeAvailability.h"
#include "truck/PlayerInstanceController.h"

#include <cmath>

namespace game {

void NotificationHandler::InitializeUpgrades(IPlayerResourceService& resources, ITruckCharacteristicManager& characteristics,
                                             const TruckUpgradesData& upgrades) {
    _resources = &resources;
    _characteristics = &characteristics;
    _upgrades = &upgrades;
    if (IsActiveAndEnabled()) OnEnable();
}

void NotificationHandler::InitializeShop(IFreeItemSource& source) {
    _shop = &source;
    if (IsActiveAndEnabled()) OnEnable();
}

void NotificationHandler::OnEnable() {
    if (_first.Connected()) return;
    if (_notificationType == NotificationType::UpgradeTrack && _resources) {
        auto onMoney = [this](const ResourceAmountChangedEventArgs& e) {
            if (e.Type == GameResourcesType::MONEY) Evaluate();
        };
        _first = _resources->ResourceAppended.Connect(onMoney);
        _second = _resources->ResourceSpent.Connect(onMoney);
        Evaluate();
    } else if (_notificationType == NotificationType::FreeItemPremShop && _shop) {
        _first = _shop->Initialized.Connect([this] { OnShopInitialized(); });
        _second = _shop->FreeItemTaken.Connect([this] {
            StopRoutine(_delayedShow);
            HideNotification();
        });
        if (_shop->IsInitialized()) OnShopInitialized();
    }
}

void NotificationHandler::OnDisable() {
    _first.Disconnect();
    _second.Disconnect();
    KillBadgeTweens();
}

// Maxed upgrades are ruled out before their next price is asked for. Money equal to the price is
// enough, and missing services count as nothing available.
bool NotificationHandler::AnyUpgradeAvailable() const {
    if (!_resources || !_characteristics || !_upgrades) return false;
    const double money = _resources->GetResourceAmount(GameResourcesType::MONEY);
    for (const TruckUpgradeData& d : _upgrades->GetAll())
        if (d.ShowInUpgradesDialog && !IsUpgradeMaxed(d, *_characteristics) &&
            money >= _characteristics->GetNextUpgradePrice(d.Type))
            return true;
    return false;
}

// Acts only when availability changes, so a run of money events does not restart the pulse.
void NotificationHandler::Evaluate() {
    const bool available = AnyUpgradeAvailable();
    if (available && !_isNotifyVisible)
        ShowNotification();
    else if (!available && _isNotifyVisible)
        HideNotification();
}

void NotificationHandler::OnShopInitialized() {
    // Rounding makes 0.4 seconds count as now and 2.6 as a wait of 3. An earlier wait is stopped
    // first so that two countdowns do not run together.
    const double s = std::nearbyint(_shop->SecondsUntilFreeItem());
    StopRoutine(_delayedShow);
    if (s <= 0) {
        ShowNotification();
        return;
    }
    HideNotification();
    _delayedShow = StartRoutine(ShowAfter(s));
}

engine::Routine NotificationHandler::ShowAfter(double seconds) {
    co_await engine::WaitForSeconds(seconds);
    ShowNotification();
}

void NotificationHandler::KillBadgeTweens() {
    if (!_notificationImage) return;
    // The fade is killed through the canvas group and the pulse through its transform, so both
    // calls are needed.
    engine::TweenManager::Of(GetWorld()).Kill(_notificationImage);
    engine::DOKill(_notificationImage->transform());
}

void NotificationHandler::ShowNotification() {
    _isNotifyVisible = true;
    if (!_notificationImage) return;
    // The pulse loops without end, so an old one has to go before another starts on the same
    // transform.
    KillBadgeTweens();
    engine::DOFade(*_notificationImage, 1.0f, 1.0f);
    engine::DOScale(_notificationImage->transform(), 1.1f, 1.0f)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InQuad);
}

void NotificationHandler::HideNotification() {
    _isNotifyVisible = false;
    if (!_notificationImage) return;
    KillBadgeTweens();
    engine::CanvasGroup* badge = _notificationImage;
    engine::DOFade(*badge, 0.0f, 1.0f).OnComplete([badge] { engine::DOKill(badge->transform()); });
    // Killing the pulse can leave the badge at, say, 1.06, so the scale is put back to 1 while it
    // fades.
    badge->transform().SetLocalScale(engine::Vec3(1.0f));
}

}  // namespace game
