/*
 * Both constructors end in the same pass, which starts each uncompleted sequence and links its
 * three events to the controller's own, and the destructor cuts those links again by their stored
 * tokens. Completed sequences stay in the list unstarted, so lookups and the debug operations
 * still reach them.
 */
#include "tutorial/TutorController.h"

#include "tutorial/TutorContainer.h"

#include <stdexcept>

namespace game {

TutorController::TutorController(std::vector<std::unique_ptr<TutorSequence>> tutors) : _tutors(std::move(tutors)) {
    ActivateTutor();
}

// CreateTutors is called on _content, so _content has to be initialised first; the declaration
// order in the class guarantees that, not the order written here.
TutorController::TutorController(TutorServices services)
    : _content(std::make_unique<TutorContainer>(std::move(services))), _tutors(_content->CreateTutors()) {
    ActivateTutor();
}

// The handlers capture this, and the members are still alive while this body runs, so the raw
// sequence pointers remain usable.
TutorController::~TutorController() {
    for (auto& s : _subscriptions) {
        s.sequence->SequenceCompleted.Unsubscribe(s.completed);
        s.sequence->StepCompleted.Unsubscribe(s.stepCompleted);
        s.sequence->StepTriggered.Unsubscribe(s.stepTriggered);
    }
}

void TutorController::ActivateTutor() {
    for (auto& t : _tutors) {
        if (t->IsSequenceCompleted()) continue;
        // Subscribed after activation: what a sequence raises inside its own start is not re-raised.
        t->ActivateSequence();
        // The raw pointer holds because _tutors is not changed after construction.
        Subscription s{t.get(), 0, 0, 0};
        s.completed = t->SequenceCompleted.Subscribe([this](TutorSequenceId id) { SequenceCompleted.Invoke(id); });
        s.stepCompleted = t->StepCompleted.Subscribe([this](TutorStepId id) { StepCompleted.Invoke(id); });
        s.stepTriggered = t->StepTriggered.Subscribe([this](TutorStepId id) { StepTriggered.Invoke(id); });
        _subscriptions.push_back(s);
    }
}

bool TutorController::HasSequence(TutorSequenceId id) const {
    for (auto& t : _tutors)
        if (t->Id() == id) return true;
    return false;
}

TutorSequence& TutorController::GetSequence(TutorSequenceId id) {
    for (auto& t : _tutors)
        if (t->Id() == id) return *t;
    throw std::out_of_range("Sequence contains no matching element");
}

void TutorController::ForceSetSequenceCompleting(TutorSequenceId id, bool isComplete) {
    GetSequence(id).ForceSetCompleting(isComplete);
}

void TutorController::ResetTutor() {
    for (auto& t : _tutors) t->ForceSetCompleting(false);
}

}  // namespace game
