/*
 * Passes pointer callbacks to the current gesture state and turns the states' buffer callbacks
 * into the pad's public events. The states are created once and share one buffer, so a switch only
 * changes which one is current. The delay timer moves the pad to delayed drag unless a release, a
 * drag or disabling the pad stops it first.
 */
#include "ui/UITouchPad.h"

#include "audio/IVibrationService.h"
#include "engine/scene/World.h"
#include "engine/ui/InputSystem.h"

namespace game {

UITouchPad::UITouchPad() {
    _buffer.Pad = this;
    _buffer.RaiseSimpleDrag = [this](engine::Vec2 d) { SimpleDrag.Invoke(d); };
    _buffer.RaiseDelayedDrag = [this](engine::Vec2 d) { DelayedDrag.Invoke(d); };
    _buffer.RaisePinch = [this](float d) { Pinch.Invoke(d); };
    // Each state is stored at its enum value, which SwitchState uses as the index.
    _states[static_cast<int>(TouchPadStateKind::Idle)] = std::make_unique<TouchPadIdleState>(_buffer);
    _states[static_cast<int>(TouchPadStateKind::SimpleDrag)] = std::make_unique<TouchPadSimpleDragState>(_buffer);
    _states[static_cast<int>(TouchPadStateKind::DelayedDrag)] = std::make_unique<TouchPadDelayedDragState>(_buffer);
    _states[static_cast<int>(TouchPadStateKind::Pinch)] = std::make_unique<TouchPadPinchState>(_buffer);
    _current = _states[0].get();
}

UITouchPad::~UITouchPad() = default;

// The old state's Exit runs before the new state's Enter, so leaving Idle has stopped the timer by
// then.
void UITouchPad::SwitchState(TouchPadStateKind kind) {
    _current->Exit();
    _currentKind = kind;
    _current = _states[static_cast<int>(kind)].get();
    _current->Enter();
}

void UITouchPad::RestartDelayTimer() {
    // A new press replaces the old countdown, so two timers never run together.
    StopDelayTimer();
    _timer = StartRoutine(DelayTimer());
}

void UITouchPad::StopDelayTimer() {
    if (_timer.IsRunning()) StopRoutine(_timer);
}

engine::Routine UITouchPad::DelayTimer() {
    // Held still: interface time, so a paused game still tells a long press from a drag.
    co_await engine::WaitForRealSeconds(_buffer.DelayedDragDelay);
    // Must come before the switch: Idle's Exit calls StopDelayTimer, which would otherwise try to
    // stop this routine while it is running.
    _timer.Reset();
    SwitchState(TouchPadStateKind::DelayedDrag);
}

void UITouchPad::Vibrate() {
    if (_vibration) _vibration->Vibrate(VibrationType::SELECTION);
}

int UITouchPad::TouchCount() const { return engine::InputSystem::Of(GetWorld()).TouchCount(); }
engine::Vec2 UITouchPad::TouchPosition(int index) const { return engine::InputSystem::Of(GetWorld()).TouchPosition(index); }

void UITouchPad::OnPointerDown(engine::PointerEventData& e) { _current->OnPointerDown(e); }
void UITouchPad::OnPointerUp(engine::PointerEventData& e) { _current->OnPointerUp(e); }
void UITouchPad::OnBeginDrag(engine::PointerEventData& e) { _current->OnBeginDrag(e); }
void UITouchPad::OnDrag(engine::PointerEventData& e) { _current->OnDrag(e); }

void UITouchPad::OnDisable() {
    StopDelayTimer();
    // Ends an unfinished gesture, so the next press starts from Idle, the state that starts the
    // delay timer.
    if (_currentKind != TouchPadStateKind::Idle) SwitchState(TouchPadStateKind::Idle);
}

}  // namespace game
