#pragma once
// TouchPadStates: the touch pad's gesture states (idle, simple drag, delayed drag, pinch); each
// reacts to the pad's pointer callbacks and asks the pad to switch when the gesture changes.
#include "engine/base/Math.h"
#include "engine/ui/PointerEvents.h"

namespace game {

struct TouchPadBuffer;

enum class TouchPadStateKind : int { Idle = 0, SimpleDrag = 1, DelayedDrag = 2, Pinch = 3 };

class TouchPadBaseState {
public:
    explicit TouchPadBaseState(TouchPadBuffer& buffer) : _buffer(buffer) {}
    virtual ~TouchPadBaseState() = default;
    virtual void Enter() {}
    virtual void Exit() {}
    virtual void OnPointerDown(engine::PointerEventData&) {}
    virtual void OnPointerUp(engine::PointerEventData&) {}
    virtual void OnDrag(engine::PointerEventData&) {}
    virtual void OnBeginDrag(engine::PointerEventData&) {}

protected:
    TouchPadBuffer& _buffer;
};

class TouchPadIdleState final : public TouchPadBaseState {
public:
    using TouchPadBaseState::TouchPadBaseState;
    void Exit() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
};

class TouchPadSimpleDragState : public TouchPadBaseState {
public:
    using TouchPadBaseState::TouchPadBaseState;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
};

class TouchPadDelayedDragState final : public TouchPadSimpleDragState {
public:
    using TouchPadSimpleDragState::TouchPadSimpleDragState;
    void Enter() override;
    void OnDrag(engine::PointerEventData& e) override;
};

class TouchPadPinchState final : public TouchPadBaseState {
public:
    using TouchPadBaseState::TouchPadBaseState;
    void Enter() override { _distance = 0; }
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;

private:
    float _distance = 0;  // between the first two touches at the previous drag, pixels
};

}  // namespace game
