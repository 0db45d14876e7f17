#pragma once
// QuickSellButton: the HUD button of the quick-sell boost: while shown it sells the truck's load
// from anywhere and pulses when the storage is full. Showing it again while shown changes
// nothing, so a re-bought boost never adds a second set of handlers.
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/tweens/TweenHandle.h"
#include "monetization/ITrashSellingButton.h"

namespace engine {
class Button;
}

namespace game {

class AudioController;
class PlayerInstanceController;

class QuickSellButton final : public engine::Component, public ITrashSellingButton {
public:
    static constexpr float ShowDuration = 0.5f;
    static constexpr float PulseScale = 1.1f, PulseDuration = 0.2f;

    // Authored: the button (on this object or a child).
    void SetSellButton(engine::Button* button) { _sellButton = button; }
    void Initialize(PlayerInstanceController& player, AudioController* audio);
    void Start() override;
    void OnDestroy() override;

    void Show() override;
    void Hide() override;
    double SellTrash(bool updateCounters) override;

    bool IsShown() const { return _shown; }
    bool IsPulsing() const { return _pulsing; }
    engine::Button* SellButton() const { return _sellButton; }

private:
    void StopPulse();

    engine::Button* _sellButton = nullptr;
    PlayerInstanceController* _playerInstanceController = nullptr;
    AudioController* _audioController = nullptr;
    bool _shown = false;
    bool _pulsing = false;
    engine::TweenHandle _onFullAnimationSequence;
    engine::ScopedConnection _click, _full, _unloaded;
};

}  // namespace game
