#pragma once
// TutorController: owns the tutorial's sequences for the life of the game scene, runs every one not
// yet completed side by side, and re-raises their progress.
#include "engine/base/Event.h"
#include "tutorial/TutorSequence.h"
#include "tutorial/TutorServices.h"

#include <memory>
#include <vector>

namespace game {

class TutorContainer;

class TutorController {
public:
    // Takes the sequences the content built and activates every uncompleted one, in order.
    explicit TutorController(std::vector<std::unique_ptr<TutorSequence>> tutors);
    // Builds the game's content over its collaborators, then activates it.
    explicit TutorController(TutorServices services);
    TutorController(const TutorController&) = delete;
    TutorController& operator=(const TutorController&) = delete;
    ~TutorController();

    // The first sequence with that id; throws std::out_of_range when there is none.
    TutorSequence& GetSequence(TutorSequenceId id);
    bool HasSequence(TutorSequenceId id) const;
    const std::vector<std::unique_ptr<TutorSequence>>& Sequences() const { return _tutors; }

    // Debug operations: they change the stored flags; the running tutorial changes at the next start.
    void ForceSetSequenceCompleting(TutorSequenceId id, bool isComplete);
    void ResetTutor();

    engine::Event<TutorSequenceId> SequenceCompleted;
    engine::Event<TutorStepId> StepCompleted;
    engine::Event<TutorStepId> StepTriggered;

private:
    void ActivateTutor();

    std::unique_ptr<TutorContainer> _content;  // before _tutors: the steps' callbacks point into it
    std::vector<std::unique_ptr<TutorSequence>> _tutors;
    struct Subscription {
        TutorSequence* sequence;
        engine::EventToken completed, stepCompleted, stepTriggered;
    };
    std::vector<Subscription> _subscriptions;
};

}  // namespace game
