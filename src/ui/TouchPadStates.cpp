/*
 * Turns the pad's pointer callbacks into drag and pinch callbacks on the shared buffer. A press in
 * Idle starts the delay timer; a drag that begins before it fires switches to simple drag, and
 * leaving Idle stops the timer. Any pointer-up in the other states leads back to Idle.
 */
#include "ui/TouchPadStates.h"

#include "ui/UITouchPad.h"

namespace game {

void TouchPadIdleState::Exit() { _buffer.Pad->StopDelayTimer(); }
void TouchPadIdleState::OnPointerDown(engine::PointerEventData&) { _buffer.Pad->RestartDelayTimer(); }
void TouchPadIdleState::OnPointerUp(engine::PointerEventData&) { _buffer.Pad->StopDelayTimer(); }
void TouchPadIdleState::OnBeginDrag(engine::PointerEventData&) { _buffer.Pad->SwitchState(TouchPadStateKind::SimpleDrag); }

void TouchPadSimpleDragState::OnPointerUp(engine::PointerEventData&) { _buffer.Pad->SwitchState(TouchPadStateKind::Idle); }

void TouchPadSimpleDragState::OnDrag(engine::PointerEventData& e) {
    if (_buffer.Pad->TouchCount() < 2) {
        if (_buffer.RaiseSimpleDrag) _buffer.RaiseSimpleDrag(e.delta);
        return;
    }
    // A second finger makes this a pinch, and the delta of this event is dropped.
    _buffer.Pad->SwitchState(TouchPadStateKind::Pinch);
}

void TouchPadDelayedDragState::Enter() { _buffer.Pad->Vibrate(); }

void TouchPadDelayedDragState::OnDrag(engine::PointerEventData& e) {
    if (_buffer.RaiseDelayedDrag) _buffer.RaiseDelayedDrag(e.delta);
}

void TouchPadPinchState::OnPointerUp(engine::PointerEventData&) { _buffer.Pad->SwitchState(TouchPadStateKind::Idle); }

void TouchPadPinchState::OnDrag(engine::PointerEventData&) {
    UITouchPad& pad = *_buffer.Pad;
    if (pad.TouchCount() == 1) {
        pad.SwitchState(TouchPadStateKind::SimpleDrag);
        return;
    }
    if (pad.TouchCount() < 2) return;
    float d = glm::length(pad.TouchPosition(0) - pad.TouchPosition(1));
    // Enter zeroes the distance, so the first pinch drag only records it; 200 followed by 180 then
    // raises +20, and spreading fingers raises a negative value.
    if (_distance != 0 && _buffer.RaisePinch) _buffer.RaisePinch(_distance - d);
    _distance = d;
}

}  // namespace game
