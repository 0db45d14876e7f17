#pragma once
// TutorSequence: an ordered list of steps run one after the other; its completion is kept in the
// save ("Tutor.IS_SEQUENCE_COMPLETED_<name>") so a completed sequence never runs again.
#include "engine/base/Event.h"
#include "tutorial/TutorStep.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

class IDataProvider;

class TutorSequence {
public:
    static std::string StorageKey(TutorSequenceId id);

    // Reads the stored flag at once.
    TutorSequence(TutorSequenceId id, IDataProvider& store, std::vector<std::unique_ptr<TutorStep>> steps);
    TutorSequence(const TutorSequence&) = delete;
    TutorSequence& operator=(const TutorSequence&) = delete;
    ~TutorSequence();

    TutorSequence& SetActivatingHandler(std::function<void()> handler);
    TutorSequence& SetCompletingHandler(std::function<void()> handler);

    void ActivateSequence();
    // Debug: stores the flag; the running state changes only at the next start of the scene.
    void ForceSetCompleting(bool isComplete);

    TutorSequenceId Id() const { return _id; }
    bool IsSequenceCompleted() const { return _isSequenceCompleted; }
    bool IsSequenceCompletedDb() const;
    int CurrentlyActiveStep() const { return _currentlyActiveStep; }
    const std::vector<std::unique_ptr<TutorStep>>& Steps() const { return _tutorSequence; }
    // The step with that id, or nullptr.
    TutorStep* FindStep(TutorStepId id) const;

    engine::Event<TutorSequenceId> SequenceCompleted;
    engine::Event<TutorStepId> StepCompleted;
    engine::Event<TutorStepId> StepTriggered;

private:
    void ActivateStepAt(int index);
    void OnStepCompleted();
    void OnStepTriggered();
    void WriteStored(bool completed);

    TutorSequenceId _id;
    IDataProvider& _store;
    std::vector<std::unique_ptr<TutorStep>> _tutorSequence;
    bool _isSequenceCompleted = false;
    int _currentlyActiveStep = -1;
    std::function<void()> _activatingHandler;
    std::function<void()> _completingHandler;
    engine::EventToken _completedToken = 0, _triggeredToken = 0;
};

}  // namespace game
