/*
 * Tests the tutorial engine without a scene: steps are chained into sequences, and a controller
 * starts running them as soon as it is constructed. EngineRig builds steps and sequences whose
 * handlers write to one log, so a test can compare the exact order of calls. A test completes a
 * step by calling the callback which that step's listener handed out. Completed flags go to a fake
 * store, which the tests also fill beforehand or read back to tell the stored state from the
 * running one.
 */
#include "tutorial/TutorController.h"

#include "support/FakeDataProvider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::TutorController;
using game::TutorSequence;
using game::TutorSequenceId;
using game::TutorStep;
using game::TutorStepId;
using Steps = std::vector<std::unique_ptr<TutorStep>>;

// A step completed by hand through `complete` (the "condition" of a test).
struct EngineRig {
    // The handlers and sequences built below use this store and the log through the rig, so a test
    // declares the rig first and it outlives the controller.
    test_support::FakeDataProvider store;
    std::vector<std::string> log;

    // Builds a step that logs "show", "listen" and "hide" as it is triggered, waits and completes.
    // With no `complete` pointer, the test has no callback with which to finish the step.
    std::unique_ptr<TutorStep> Step(TutorStepId id, TutorStep::Callback* complete = nullptr) {
        auto s = std::make_unique<TutorStep>(id);
        s->SetTriggerHandler([this, id](TutorStep::DelegateArgs&) { log.push_back("show " + std::string(game::ToString(id))); });
        s->SetCompleteListener([this, id, complete](TutorStep::DelegateArgs& a) {
            log.push_back("listen " + std::string(game::ToString(id)));
            // The callback is filled only when the listener runs, so it stays empty until its step
            // becomes active. It keeps a reference to the listener's args and ignores the args it
            // is called with, so those first args must still exist when the test calls it.
            if (complete) *complete = [&a](TutorStep::DelegateArgs&) { a.Step->SetStepAsCompleted(); };
        });
        s->SetCompleteHandler([this, id](TutorStep::DelegateArgs&) { log.push_back("hide " + std::string(game::ToString(id))); });
        return s;
    }
    std::unique_ptr<TutorSequence> Sequence(TutorSequenceId id, Steps steps) {
        auto seq = std::make_unique<TutorSequence>(id, store, std::move(steps));
        seq->SetActivatingHandler([this, id] { log.push_back("start " + std::string(game::ToString(id))); });
        seq->SetCompletingHandler([this, id] { log.push_back("done " + std::string(game::ToString(id))); });
        return seq;
    }
    // Runs a copy, so the callable stays alive even if the completion assigns a new one to the
    // variable.
    void Complete(TutorStep::Callback& c) {
        TutorStep::DelegateArgs unused;
        auto copy = c;
        copy(unused);
    }
};

TEST(TutorEngineTest, StepsRunInOrderAndTheSequenceIsStoredWhenTheLastCompletes) {
    EngineRig rig;
    TutorStep::Callback c1, c2;
    Steps steps;
    steps.push_back(rig.Step(TutorStepId::TutorSellStep1, &c1));
    steps.push_back(rig.Step(TutorStepId::TutorSellStep2, &c2));
    std::vector<std::unique_ptr<TutorSequence>> seqs;
    seqs.push_back(rig.Sequence(TutorSequenceId::TutorSell, std::move(steps)));
    TutorController controller(std::move(seqs));
    // The controller has already triggered the first step by now, so these subscribers miss that
    // event. That is why the expected list below begins with "completed TutorSellStep1" and not
    // with a "triggered" entry.
    std::vector<std::string> raised;
    controller.StepTriggered.Subscribe([&](TutorStepId id) { raised.push_back("triggered " + std::string(game::ToString(id))); });
    controller.StepCompleted.Subscribe([&](TutorStepId id) { raised.push_back("completed " + std::string(game::ToString(id))); });
    controller.SequenceCompleted.Subscribe([&](TutorSequenceId id) {
        raised.push_back("sequence " + std::string(game::ToString(id)));
        // The flag is written before the sequence says it is done, and before the completing handler.
        EXPECT_EQ(rig.store.GetLong("Tutor.IS_SEQUENCE_COMPLETED_TutorSell"), 1);
        EXPECT_EQ(rig.log.back(), "hide TutorSellStep2");
    });

    EXPECT_EQ(rig.log, (std::vector<std::string>{"start TutorSell", "show TutorSellStep1", "listen TutorSellStep1"}));
    rig.Complete(c1);
    // This callback exists only because completing the first step made the second one listen; the
    // two calls cannot be swapped.
    rig.Complete(c2);
    EXPECT_EQ(rig.log.back(), "done TutorSell");
    EXPECT_EQ(raised, (std::vector<std::string>{"completed TutorSellStep1", "triggered TutorSellStep2",
                                                "completed TutorSellStep2", "sequence TutorSell"}));
    EXPECT_TRUE(controller.GetSequence(TutorSequenceId::TutorSell).IsSequenceCompleted());
    // A step completes once, whichever condition gets there first.
    rig.Complete(c2);
    EXPECT_EQ(std::count(rig.log.begin(), rig.log.end(), "hide TutorSellStep2"), 1);
}

// Both flags are set before the controller is built, since construction is when sequences would
// start. The log must stay empty, so not even "start" is written.
TEST(TutorEngineTest, StoredSequencesNeverRunAgain) {
    EngineRig rig;
    rig.store.SetLong("Tutor.IS_SEQUENCE_COMPLETED_TutorControls", 1);
    rig.store.SetLong("Tutor.IS_SEQUENCE_COMPLETED_TutorSell", 1);
    std::vector<std::unique_ptr<TutorSequence>> seqs;
    Steps a, b;
    a.push_back(rig.Step(TutorStepId::TutorControlsStep1));
    b.push_back(rig.Step(TutorStepId::TutorSellStep1));
    seqs.push_back(rig.Sequence(TutorSequenceId::TutorControls, std::move(a)));
    seqs.push_back(rig.Sequence(TutorSequenceId::TutorSell, std::move(b)));
    TutorController controller(std::move(seqs));
    EXPECT_TRUE(rig.log.empty());  // no activating or completing handler either
    // Asking for a sequence that was not handed to the controller throws; there is no empty result
    // to test for.
    EXPECT_THROW(controller.GetSequence(TutorSequenceId::TutorReputation), std::out_of_range);
}

TEST(TutorEngineTest, AFinalStepInTheMiddleStoresTheSequenceButThisRunGoesOn) {
    EngineRig rig;
    TutorStep::Callback c1, c2;
    Steps steps;
    steps.push_back(rig.Step(TutorStepId::TutorUpgradesStep1, &c1));
    // Marks the first of two steps as the one that stores the sequence, so the flag no longer
    // waits for the last step.
    steps.back()->SetStepAsFinalSequence();
    steps.push_back(rig.Step(TutorStepId::TutorUpgradesStep2, &c2));
    std::vector<std::unique_ptr<TutorSequence>> seqs;
    seqs.push_back(rig.Sequence(TutorSequenceId::TutorUpgrades, std::move(steps)));
    TutorController controller(std::move(seqs));
    rig.Complete(c1);
    auto& seq = controller.GetSequence(TutorSequenceId::TutorUpgrades);
    EXPECT_EQ(rig.store.GetLong("Tutor.IS_SEQUENCE_COMPLETED_TutorUpgrades"), 1);
    // The stored flag and the running state differ here: the store already holds 1, while the
    // sequence is at index 1, its second step, and not completed.
    EXPECT_FALSE(seq.IsSequenceCompleted());
    EXPECT_EQ(seq.CurrentlyActiveStep(), 1);
    EXPECT_EQ(rig.log.back(), "listen TutorUpgradesStep2");
}

// The first step completes itself inside its trigger handler, which runs while the controller is
// being constructed. The second step must be shown and listening before that call returns, so the
// log already ends with "listen TutorTasksRewardStep2" inside the handler.
TEST(TutorEngineTest, AHandlerThatCompletesItsOwnStepMovesOnBeforeItReturns) {
    EngineRig rig;
    Steps steps;
    auto first = std::make_unique<TutorStep>(TutorStepId::TutorTasksRewardStep1);
    bool returned = false;
    first->SetTriggerHandler([&](TutorStep::DelegateArgs& a) {
        a.Step->SetStepAsCompleted();
        EXPECT_EQ(rig.log.back(), "listen TutorTasksRewardStep2");
        returned = true;
    });
    steps.push_back(std::move(first));
    steps.push_back(rig.Step(TutorStepId::TutorTasksRewardStep2));
    std::vector<std::unique_ptr<TutorSequence>> seqs;
    seqs.push_back(std::make_unique<TutorSequence>(TutorSequenceId::TutorTasksReward, rig.store, std::move(steps)));
    TutorController controller(std::move(seqs));
    // Proves that the handler ran to its end; without this, the check inside it could be skipped
    // unnoticed.
    EXPECT_TRUE(returned);
    // Once the nested calls unwind, the index must still be 1. The outer call may neither put it
    // back to 0 nor advance it a second time.
    EXPECT_EQ(controller.GetSequence(TutorSequenceId::TutorTasksReward).CurrentlyActiveStep(), 1);
}

TEST(TutorEngineTest, DebugOperationsChangeTheStoreNotTheRunningTutorial) {
    EngineRig rig;
    TutorStep::Callback c1;
    Steps steps;
    steps.push_back(rig.Step(TutorStepId::TutorControlsStep1, &c1));
    std::vector<std::unique_ptr<TutorSequence>> seqs;
    seqs.push_back(rig.Sequence(TutorSequenceId::TutorControls, std::move(steps)));
    TutorController controller(std::move(seqs));
    // Forcing the flag writes 1 to the store, yet the active step stays at index 0 and can still
    // be completed by hand.
    controller.ForceSetSequenceCompleting(TutorSequenceId::TutorControls, true);
    EXPECT_EQ(rig.store.GetLong("Tutor.IS_SEQUENCE_COMPLETED_TutorControls"), 1);
    EXPECT_EQ(controller.GetSequence(TutorSequenceId::TutorControls).CurrentlyActiveStep(), 0);
    rig.Complete(c1);
    // The reset comes after a real completion, so it has to clear both the stored flag and what
    // the sequence reports about itself.
    controller.ResetTutor();
    EXPECT_EQ(rig.store.GetLong("Tutor.IS_SEQUENCE_COMPLETED_TutorControls"), 0);
    EXPECT_FALSE(controller.GetSequence(TutorSequenceId::TutorControls).IsSequenceCompleted());
}

}  // namespace
