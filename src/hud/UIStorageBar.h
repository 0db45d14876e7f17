#pragma once
// UIStorageBar: the truck storage's fill with the volume counter and the maximum beside it, a
// shake when a piece does not fit, and the full-storage bonus: coins fly from the bar to the
// money counter and a tenth of the load's worth is paid, once per fill.
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/tweens/TweenHandle.h"
#include "hud/UIProgressBar.h"

#include <string>
#include <vector>

namespace engine {
class RectTransform;
}

namespace game {

class IPlayerResourceService;
class PlayerInstanceController;
class TrashCollector;
class TrashStorage;
struct TrashStorageReplenishedEventArgs;
struct TrashStorageUnloadedEventArgs;
struct TrashStorageInfoEventArgs;

class UIStorageBar final : public UIProgressBar {
public:
    static constexpr const char* StorageIsFullKey = "STORAGE_IS_FULL";
    static constexpr const char* MoneyTargetTag = "MoneyTarget";

    // Authored: the fill image's two colours (normal and full), the max-volume label, the coin
    // icon that shakes and the small coins that fly to the money counter.
    void SetLook(engine::Color defaultFilling, engine::Color fullFilling) {
        _defaultFilling = defaultFilling;
        _fullFilling = fullFilling;
    }
    void SetMaxVolumeText(engine::Text* text) { _maxVolumeText = text; }
    void SetMainCoin(engine::RectTransform* coin) { _mainCoin = coin; }
    void AddAnimationObject(engine::RectTransform& coin) { _animationObjects.push_back(&coin); }

    void Initialize(TrashStorage& storage, TrashCollector& collector, IPlayerResourceService& resources);

    void SetProgressBar(float appendedAmount, float currentValue, float maxValue, float duration,
                        std::function<void()> onComplete = {}) override;

    bool ShowsFullFilling() const { return _showsFull; }
    bool IsShaking() const { return _shake.IsActive(); }
    bool IsActivateReward() const { return _isActivateReward; }
    // The bonus of this fill is paid (cleared when the storage is emptied or grows).
    bool IsFillRewarded() const { return _fillRewarded; }

    // Once handed its services (by its installer or a test), the installer leaves it be.
    bool IsInitialized() const { return _storage != nullptr; }
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateSprite();
    void OnReplenished(const TrashStorageReplenishedEventArgs& e);
    void OnUnloaded(const TrashStorageUnloadedEventArgs& e);
    void OnMaxVolumeChanged(const TrashStorageInfoEventArgs& e);
    void OnNotEnoughStorage();
    void OnStorageIsFull();
    void FlyToPoint(engine::RectTransform& coin, float time);
    void OnCoinArrived(engine::RectTransform& coin);

    engine::Color _defaultFilling{0.36f, 0.8f, 0.35f, 1}, _fullFilling{0.95f, 0.35f, 0.25f, 1};
    engine::Text* _maxVolumeText = nullptr;
    engine::RectTransform* _mainCoin = nullptr;
    std::vector<engine::RectTransform*> _animationObjects;
    engine::RectTransform* _targetMoney = nullptr;
    TrashStorage* _storage = nullptr;
    TrashCollector* _collector = nullptr;
    IPlayerResourceService* _resources = nullptr;
    bool _isActivateReward = false;
    bool _fillRewarded = false;
    bool _showsFull = false;
    engine::TweenHandle _shake;
    std::vector<engine::ScopedConnection> _connections;
};

}  // namespace game
