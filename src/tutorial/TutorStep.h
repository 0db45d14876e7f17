#pragma once
// TutorStep: one step of a tutorial sequence — waits for its start condition, shows its hints,
// waits for its completion condition, undoes what it showed. Building calls chain.
#include "engine/base/Event.h"
#include "tutorial/TutorIds.h"

#include <functional>

namespace game {

class TutorStep {
public:
    struct DelegateArgs;
    using Callback = std::function<void(DelegateArgs&)>;
    // What every callback of the step is handed.
    struct DelegateArgs {
        TutorStep* Step = nullptr;
        Callback TriggerHandler;    // starts the visible part, then marks the step triggered
        Callback CompletedHandler;  // finishes the step, then marks it completed (may be empty)
    };

    explicit TutorStep(TutorStepId id);
    TutorStep(const TutorStep&) = delete;
    TutorStep& operator=(const TutorStep&) = delete;

    TutorStep& SetTriggerListener(Callback listener);
    TutorStep& SetTriggerHandler(Callback handler);
    // The completion listener starts right after the step has shown its hints.
    TutorStep& SetCompleteListener(Callback listener);
    TutorStep& SetCompleteHandler(Callback handler);
    TutorStep& SetStepAsFinalSequence();

    void ActivateStep();
    void SetStepAsCompleted();

    TutorStepId Id() const { return _id; }
    bool IsCompleted() const { return _isCompleted; }
    bool IsTriggered() const { return _isTriggered; }
    bool IsFinalizedStep() const { return _isFinalizedStep; }
    DelegateArgs& Args() { return _delegateArgs; }

    engine::Event<> Completed;
    engine::Event<> Triggered;

private:
    void MarkTriggered();
    void MarkCompleted();

    TutorStepId _id;
    DelegateArgs _delegateArgs;
    Callback _triggerListener;
    Callback _completeListener;
    bool _isCompleted = false;
    bool _isTriggered = false;
    bool _isFinalizedStep = false;
};

}  // namespace game
