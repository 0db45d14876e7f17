#pragma once
// UITouchPad: a screen-space touch area that tells simple drags, long-press drags and pinches
// apart (the debug panel's camera controls).
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "engine/ui/PointerEvents.h"
#include "ui/TouchPadStates.h"

#include <functional>
#include <memory>

namespace game {

class IVibrationService;
class UITouchPad;

// Shared by the pad and its states.
struct TouchPadBuffer {
    float DelayedDragDelay = 0.5f;  // seconds
    UITouchPad* Pad = nullptr;
    std::function<void(engine::Vec2)> RaiseSimpleDrag;
    std::function<void(engine::Vec2)> RaiseDelayedDrag;
    std::function<void(float)> RaisePinch;
};

class UITouchPad final : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler {
public:
    engine::Event<engine::Vec2> SimpleDrag;  // pixels since the previous drag callback
    engine::Event<engine::Vec2> DelayedDrag;
    engine::Event<float> Pinch;  // previous distance minus the new one, pixels

    UITouchPad();
    ~UITouchPad() override;

    void SetDelayedDragDelay(float seconds) { _buffer.DelayedDragDelay = seconds; }
    void SetVibration(IVibrationService* vibration) { _vibration = vibration; }
    IVibrationService* Vibration() const { return _vibration; }

    void SwitchState(TouchPadStateKind kind);
    TouchPadStateKind CurrentState() const { return _currentKind; }

    // For the states: the delay timer, the device pulse and the touches held now.
    void RestartDelayTimer();
    void StopDelayTimer();
    void Vibrate();
    int TouchCount() const;
    engine::Vec2 TouchPosition(int index) const;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnDisable() override;

private:
    engine::Routine DelayTimer();

    TouchPadBuffer _buffer;
    std::unique_ptr<TouchPadBaseState> _states[4];
    TouchPadBaseState* _current = nullptr;
    TouchPadStateKind _currentKind = TouchPadStateKind::Idle;
    engine::RoutineHandle _timer;
    IVibrationService* _vibration = nullptr;
};

}  // namespace game
