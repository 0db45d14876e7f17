#pragma once
// NotificationHandler: a badge on a HUD button that pulses while something waits behind it:
// an upgrade the money covers (UpgradeTrack), or the shop's free item (FreeItemPremShop, fed
// through IFreeItemSource by the purchases).
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "engine/tweens/TweenHandle.h"

#include <cstdint>
#include <functional>

namespace engine {
class CanvasGroup;
}

namespace game {

class IPlayerResourceService;
class ITruckCharacteristicManager;
class TruckUpgradesData;

enum class NotificationType : std::int32_t { None = 0, UpgradeTrack = 1, FreeItemPremShop = 2 };

// What the shop badge needs of the purchases: when the free item is ready, and when it is taken.
class IFreeItemSource {
public:
    virtual ~IFreeItemSource() = default;
    engine::Event<> Initialized;
    engine::Event<> FreeItemTaken;
    // Already started before the badge was enabled: Initialized will not come again.
    virtual bool IsInitialized() const = 0;
    // Whole seconds until the free item can be taken (0 or less: now).
    virtual double SecondsUntilFreeItem() const = 0;
};

class NotificationHandler final : public engine::Component {
public:
    void SetNotificationType(NotificationType type) { _notificationType = type; }
    NotificationType Type() const { return _notificationType; }
    void SetBadge(engine::CanvasGroup* badge) { _notificationImage = badge; }
    void InitializeUpgrades(IPlayerResourceService& resources, ITruckCharacteristicManager& characteristics,
                            const TruckUpgradesData& upgrades);
    void InitializeShop(IFreeItemSource& source);

    void ShowNotification();
    void HideNotification();
    bool IsNotifyVisible() const { return _isNotifyVisible; }

    // True when some listed upgrade is below its maximum and the money covers its next price.
    bool AnyUpgradeAvailable() const;

    // Once handed what its kind of badge watches, the installer leaves it be.
    bool IsInitialized() const { return _resources != nullptr || _shop != nullptr; }
    void OnEnable() override;
    void OnDisable() override;

private:
    void Evaluate();
    void OnShopInitialized();
    engine::Routine ShowAfter(double seconds);
    void KillBadgeTweens();

    NotificationType _notificationType = NotificationType::None;
    engine::CanvasGroup* _notificationImage = nullptr;
    bool _isNotifyVisible = false;
    IPlayerResourceService* _resources = nullptr;
    ITruckCharacteristicManager* _characteristics = nullptr;
    const TruckUpgradesData* _upgrades = nullptr;
    IFreeItemSource* _shop = nullptr;
    engine::RoutineHandle _delayedShow;
    engine::ScopedConnection _first, _second;
};

}  // namespace game
