/*
 * Runs a list of owned steps in order, listening to one step at a time, and keeps a completion
 * flag in the save. ActivateSequence starts the first uncompleted step; each completion starts the
 * next, and the last one stores the flag, raises SequenceCompleted and calls the completing
 * handler. _currentlyActiveStep and the two tokens belong to the same step and must change
 * together. The constructor reads the stored flag but ActivateSequence does not test it, so that
 * decision is the caller's.
 */
#include "tutorial/TutorSequence.h"

#include "core/save/IDataProvider.h"

namespace game {

std::string TutorSequence::StorageKey(TutorSequenceId id) { return "Tutor.IS_SEQUENCE_COMPLETED_" + std::string(ToString(id)); }

TutorSequence::TutorSequence(TutorSequenceId id, IDataProvider& store, std::vector<std::unique_ptr<TutorStep>> steps)
    : _id(id), _store(store), _tutorSequence(std::move(steps)) {
    _isSequenceCompleted = IsSequenceCompletedDb();
}

TutorSequence::~TutorSequence() {
    // An index of -1 means that no step was ever activated, so there is nothing to unsubscribe.
    if (_currentlyActiveStep >= 0 && _currentlyActiveStep < static_cast<int>(_tutorSequence.size())) {
        auto& step = *_tutorSequence[static_cast<std::size_t>(_currentlyActiveStep)];
        step.Completed.Unsubscribe(_completedToken);
        step.Triggered.Unsubscribe(_triggeredToken);
    }
}

bool TutorSequence::IsSequenceCompletedDb() const { return _store.GetLong(StorageKey(_id)) == 1; }

void TutorSequence::WriteStored(bool completed) { _store.SetLong(StorageKey(_id), completed ? 1 : 0); }

TutorSequence& TutorSequence::SetActivatingHandler(std::function<void()> handler) {
    _activatingHandler = std::move(handler);
    return *this;
}

TutorSequence& TutorSequence::SetCompletingHandler(std::function<void()> handler) {
    _completingHandler = std::move(handler);
    return *this;
}

TutorStep* TutorSequence::FindStep(TutorStepId id) const {
    for (auto& s : _tutorSequence)
        if (s->Id() == id) return s.get();
    return nullptr;
}

void TutorSequence::ActivateSequence() {
    if (_activatingHandler) _activatingHandler();
    for (std::size_t i = 0; i < _tutorSequence.size(); ++i) {
        auto& step = *_tutorSequence[i];
        if (!step.IsCompleted()) {
            ActivateStepAt(static_cast<int>(i));
            return;
        }
        // A completed final step ends the search: if steps 0 and 1 are completed and 1 is final,
        // step 2 is not started here.
        if (step.IsFinalizedStep()) return;
    }
}

void TutorSequence::ActivateStepAt(int index) {
    _currentlyActiveStep = index;
    auto& step = *_tutorSequence[static_cast<std::size_t>(index)];
    // Subscribing has to come before ActivateStep: a step without a trigger listener triggers, and
    // may even complete, inside that call, and a later subscription would miss it.
    _completedToken = step.Completed.Subscribe([this] { OnStepCompleted(); });
    _triggeredToken = step.Triggered.Subscribe([this] { OnStepTriggered(); });
    step.ActivateStep();
}

void TutorSequence::OnStepTriggered() {
    StepTriggered.Invoke(_tutorSequence[static_cast<std::size_t>(_currentlyActiveStep)]->Id());
}

void TutorSequence::OnStepCompleted() {
    auto& step = *_tutorSequence[static_cast<std::size_t>(_currentlyActiveStep)];
    // Both subscriptions are dropped before the next step starts, because ActivateStepAt
    // overwrites the tokens and the old ones could no longer be released.
    step.Completed.Unsubscribe(_completedToken);
    step.Triggered.Unsubscribe(_triggeredToken);
    _completedToken = _triggeredToken = 0;
    StepCompleted.Invoke(step.Id());
    // A final step in the middle marks the sequence done for later runs; this run goes on.
    if (step.IsFinalizedStep()) WriteStored(true);
    // With three steps, indices 0 and 1 move on to the next step, while index 2 falls through and
    // finishes the sequence.
    if (_currentlyActiveStep < static_cast<int>(_tutorSequence.size()) - 1) {
        ActivateStepAt(_currentlyActiveStep + 1);
        return;
    }
    _isSequenceCompleted = true;
    WriteStored(true);
    SequenceCompleted.Invoke(_id);
    if (_completingHandler) _completingHandler();
}

void TutorSequence::ForceSetCompleting(bool isComplete) {
    WriteStored(isComplete);
    _isSequenceCompleted = false;
}

}  // namespace game
