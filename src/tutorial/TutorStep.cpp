/*
 * Builds a step's behaviour by wrapping callbacks around each other, then takes it through trigger
 * and completion, each announced at most once. ActivateStep calls the trigger listener or, without
 * one, goes straight to the trigger handler, which shows the step, marks it triggered and starts
 * the completion listener. SetTriggerHandler replaces the stored handler while SetCompleteListener
 * wraps it, so the trigger handler must be set first or the listener is lost.
 */
#include "tutorial/TutorStep.h"

namespace game {

TutorStep::TutorStep(TutorStepId id) : _id(id) {
    _delegateArgs.Step = this;
    _delegateArgs.TriggerHandler = [this](DelegateArgs&) { MarkTriggered(); };
}

TutorStep& TutorStep::SetTriggerListener(Callback listener) {
    _triggerListener = std::move(listener);
    return *this;
}

TutorStep& TutorStep::SetTriggerHandler(Callback handler) {
    _delegateArgs.TriggerHandler = [this, handler = std::move(handler)](DelegateArgs& a) {
        if (handler) handler(a);
        MarkTriggered();
    };
    return *this;
}

TutorStep& TutorStep::SetCompleteListener(Callback listener) {
    _completeListener = std::move(listener);
    // The existing handler is copied in and runs first, so Triggered is raised before listening
    // begins. Each call adds another wrapper, so call this once per step.
    _delegateArgs.TriggerHandler = [this, previous = _delegateArgs.TriggerHandler](DelegateArgs& a) {
        if (previous) previous(a);
        // A handler that completed its own step at once leaves nothing to listen for.
        if (_completeListener && !_isCompleted) _completeListener(a);
    };
    return *this;
}

TutorStep& TutorStep::SetCompleteHandler(Callback handler) {
    _delegateArgs.CompletedHandler = [this, handler = std::move(handler)](DelegateArgs& a) {
        if (handler) handler(a);
        MarkCompleted();
    };
    return *this;
}

TutorStep& TutorStep::SetStepAsFinalSequence() {
    _isFinalizedStep = true;
    return *this;
}

void TutorStep::ActivateStep() {
    if (_triggerListener)
        _triggerListener(_delegateArgs);
    else if (_delegateArgs.TriggerHandler)
        _delegateArgs.TriggerHandler(_delegateArgs);
}

void TutorStep::SetStepAsCompleted() {
    // A step completes once, whichever condition or click got there first.
    if (_isCompleted) return;
    if (_delegateArgs.CompletedHandler)
        _delegateArgs.CompletedHandler(_delegateArgs);
    else
        MarkCompleted();
}

void TutorStep::MarkTriggered() {
    if (_isTriggered) return;
    _isTriggered = true;
    Triggered.Invoke();
}

void TutorStep::MarkCompleted() {
    if (_isCompleted) return;
    // The flag is set before the event, so a subscriber that calls back into the step already
    // finds it completed.
    _isCompleted = true;
    Completed.Invoke();
}

}  // namespace game
