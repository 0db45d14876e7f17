/*
 * Checks tasks at three levels: a single GameTask, the controller that watches a set of them, and
 * the container that reads them from JSON. Most tests build task data with Task<>(), passing the
 * type, the goals and, where needed, the money reward per goal and the sorting order. The data,
 * the rig's services and its save then go to a GameTask or a controller. Driving the services
 * moves a task from InProgress to AwaitingReward, and TryIssueReward() takes it on to the next
 * goal or to FullyComplete; None is the state before the first evaluation. A second task built
 * over the same save plays a restart.
 */
#include "TasksTestSupport.h"

#include "core/utils/ContentReader.h"
#include "tasks/GameTaskDataCollectTrash.h"
#include "tasks/GameTaskDataGetLevel.h"
#include "tasks/GameTaskDataLocationSpawners.h"
#include "tasks/GameTaskDataManualCompleting.h"
#include "tasks/GameTaskDataUpgradeTruck.h"
#include "tasks/GameTaskDataVisitLocation.h"

#include <gtest/gtest.h>

using game::GameResourcesType;
using game::GameTask;
using game::GameTaskType;
using State = game::GameTask::State;
using tasks_test::Task;
using tasks_test::TaskRig;

namespace {

// Each kind reads its number from the service that owns it, and re-evaluates on that service's event.
TEST(GameTasks, EachKindReadsItsProgressFromItsOwner) {
    TaskRig rig;
    auto collect = Task<game::GameTaskDataCollectTrash>(GameTaskType::TASK_COLLECT_GOLD_TRASH, {2});
    collect->_userTrashTypes = {game::TrashType::Polygon_S1_Gold};
    auto allButGold = Task<game::GameTaskDataCollectTrash>(GameTaskType::TASK_TUTOR_TRASH_COLLECTING, {3});
    // Turns the list from the types that count into the types that do not. The 2 gold and 3
    // ordinary pieces collected below therefore give 3 here and 2 for the gold task.
    allButGold->_isIncludingList = false;
    allButGold->_userTrashTypes = {game::TrashType::Polygon_S1_Gold};
    auto money = Task<game::GameTaskDataGetResource>(GameTaskType::TASK_GET_MONEY, {25});
    auto selling = Task<game::GameTaskDataTrashSelling>(GameTaskType::TASK_SELL_TRASH, {2});
    auto level = Task<game::GameTaskDataGetLevel>(GameTaskType::TASK_GET_LEVEL, {2});
    auto upgrade = Task<game::GameTaskDataUpgradeTruck>(GameTaskType::TASK_UPGRADE_STORAGE, {1});
    upgrade->_upgradeTypes = {game::TruckCharacteristicType::STORAGE_VOLUME};
    auto manual = Task<game::GameTaskDataManualCompleting>(GameTaskType::TASK_TUTOR_COMPLETE_QUEST_1, {1});

    // The tasks exist before any service is touched, so the later changes of state must come
    // through the services' events. They are declared after their data, and so are destroyed
    // before them.
    GameTask tCollect(*collect, rig.args, rig.save), tAll(*allButGold, rig.args, rig.save), tMoney(*money, rig.args, rig.save),
        tSelling(*selling, rig.args, rig.save), tLevel(*level, rig.args, rig.save), tUpgrade(*upgrade, rig.args, rig.save),
        tManual(*manual, rig.args, rig.save);
    // No explicit initialisation is needed here: with their sources ready, the tasks have been
    // evaluated by the end of construction.
    for (GameTask* t : {&tCollect, &tAll, &tMoney, &tSelling, &tLevel, &tUpgrade, &tManual})
        EXPECT_EQ(t->CurrentState(), State::InProgress) << ToString(t->Type());

    rig.Collect(game::TrashType::Polygon_S1_Gold, 2);
    rig.Collect(game::TrashType::Polygon_S1_1, 3);
    EXPECT_EQ(tCollect.GetProgressValue(), 2);
    EXPECT_EQ(tCollect.CurrentState(), State::AwaitingReward);
    EXPECT_EQ(tAll.GetProgressValue(), 3);
    EXPECT_EQ(tAll.CurrentState(), State::AwaitingReward);

    // Two sales serve two goals: the money goal of 25 is passed by the first alone, while the
    // selling goal of 2 needs both.
    rig.Sell(30);
    rig.Sell(30);
    EXPECT_GE(tMoney.GetProgressValue(), 60);
    EXPECT_EQ(tMoney.CurrentState(), State::AwaitingReward);
    EXPECT_EQ(tSelling.CurrentState(), State::AwaitingReward);

    rig.experience.AppendExperience({1000, game::ExpSupplierType::Debug}, true);
    EXPECT_EQ(tLevel.CurrentState(), State::AwaitingReward);

    rig.characteristics.AppendUpgrade(game::TruckCharacteristicType::STORAGE_VOLUME,
                                      game::TruckUpgradePlacement::TRUCK_UPGRADE_DIALOG);
    EXPECT_EQ(tUpgrade.CurrentState(), State::AwaitingReward);

    // Set from outside, stored under its key, and re-evaluated at once.
    manual->SetTaskProgress(rig.args, 1);
    // The key joins the data kind and the task type with a dot, so several manual tasks can share
    // one save without overwriting each other. Changing either name would lose stored progress.
    EXPECT_EQ(rig.save.doubles["GameTaskDataManualCompleting.TASK_TUTOR_COMPLETE_QUEST_1"], 1);
    EXPECT_EQ(tManual.CurrentState(), State::AwaitingReward);
}

// A selling task counts sales only: rewards, grants and bonuses before the first sale leave it at 0
// (the board once read 1/1 and 14/1 before anything was sold), and its count survives a restart.
TEST(GameTasks, SellingCountsSalesOnly) {
    TaskRig rig;
    auto selling = Task<game::GameTaskDataTrashSelling>(GameTaskType::TASK_TUTOR_TRASH_SELLING, {2});
    {
        // The block ends the first task before its successor is built, so the two never watch the
        // same sales.
        GameTask task(*selling, rig.args, rig.save);
        // Each of the four suppliers really adds 5 money, so a task that watched the balance or
        // counted every append would not stay at 0.
        for (auto supplier : {game::ResourceSupplierType::TASK_REWARD, game::ResourceSupplierType::TUTOR,
                              game::ResourceSupplierType::NONE, game::ResourceSupplierType::TRASH_CONTAINED_RESOURCE})
            rig.resources.AppendResource(GameResourcesType::MONEY, 5, supplier, true);
        EXPECT_EQ(task.GetProgressValue(), 0);
        rig.Sell();
        EXPECT_EQ(task.GetProgressValue(), 1);
        EXPECT_EQ(task.CurrentState(), State::InProgress);
    }
    // Fresh data as well as a fresh task: the count of 1 can only come from the save, not from
    // something the old data object remembered.
    auto again = Task<game::GameTaskDataTrashSelling>(GameTaskType::TASK_TUTOR_TRASH_SELLING, {2});
    GameTask restarted(*again, rig.args, rig.save);
    EXPECT_EQ(restarted.GetProgressValue(), 1);
    rig.Sell();
    EXPECT_EQ(restarted.CurrentState(), State::AwaitingReward);
}

// Goals [10, 5]: sorted, passed together, paid one at a time, ids and analytics as documented.
TEST(GameTasks, GoalsRewardsAndAnalyticsThroughToFullyComplete) {
    TaskRig rig;
    auto& recorder = economy_test::HubRecorder();
    // The recorder is reached through a shared function rather than owned by the rig, so events
    // left from earlier work must go before the size and index checks below.
    recorder.events.clear();
    auto data = Task<game::GameTaskDataGetResource>(GameTaskType::TASK_GET_MONEY, {10, 5}, 3);
    // Goals are still in the order given here, so index 1 is the goal of 5. Sorting puts it first,
    // which is why the first payout below includes this experience as well as the 3 money.
    data->Goals[1].Rewards.push_back({game::RewardType::EXPERIENCE, 4.5, "star"});
    GameTask task(*data, rig.args, rig.save);
    std::vector<State> changes;
    // Subscribed after construction, so the first step from None to InProgress is not in the list
    // compared at the end.
    task.StateChanged.Subscribe([&](GameTask& t) { changes.push_back(t.CurrentState()); });

    // With no goal reached there is nothing to pay, and the call reports that by returning false
    // rather than throwing.
    EXPECT_FALSE(task.TryIssueReward());
    rig.Sell(6);  // 6 of 5: the first goal
    EXPECT_EQ(task.CurrentState(), State::AwaitingReward);
    EXPECT_EQ(task.CurrentGoal().Value, 5);
    ASSERT_EQ(recorder.events.size(), 2u);  // the sale's resource event, then the completion
    EXPECT_EQ(recorder.events[1].name, "task_global_complete");
    // The suffix matches the number of rewards taken: 0 at this completion, and 1 in the collect
    // event below, by which time the first payout has been counted.
    EXPECT_EQ(recorder.events[1].properties.at("task_id"), "TASK_GET_MONEY_0");

    const double moneyBefore = rig.resources.GetResourceAmount(GameResourcesType::MONEY);
    const std::int64_t expBefore = rig.experience.GetReceivedExperienceForNextLevel();
    ASSERT_TRUE(task.TryIssueReward());
    EXPECT_EQ(rig.resources.GetResourceAmount(GameResourcesType::MONEY), moneyBefore + 3);  // no modifier on rewards
    EXPECT_EQ(rig.experience.GetReceivedExperienceForNextLevel(), expBefore + 4);           // 4.5 to the even 4
    EXPECT_EQ(recorder.events.back().name, "task_global_collect");
    EXPECT_EQ(recorder.events.back().properties.at("task_id"), "TASK_GET_MONEY_1");
    EXPECT_EQ(rig.save.longs["Task.RewardReceivedAmount_7"], 1);
    EXPECT_EQ(task.CurrentState(), State::InProgress);
    EXPECT_EQ(task.CurrentGoal().Value, 10);

    // 6 from the first sale, 3 from the reward and 10 from this sale make the 19.
    rig.Sell(10);  // 19 of 10, and the reward money counts too
    EXPECT_EQ(task.CurrentState(), State::AwaitingReward);
    ASSERT_TRUE(task.TryIssueReward());
    EXPECT_EQ(task.CurrentState(), State::FullyComplete);
    // Once everything is paid the current goal stays at the last one instead of running past the
    // end of the list, so callers can still read it.
    EXPECT_EQ(task.CurrentGoal().Value, 10);
    EXPECT_FALSE(task.TryIssueReward());  // paid once
    EXPECT_EQ(rig.save.longs["Task.RewardReceivedAmount_7"], 2);
    EXPECT_EQ(changes,
              (std::vector<State>{State::AwaitingReward, State::InProgress, State::AwaitingReward, State::FullyComplete}));

    // A restart keeps what was taken: the same save gives a finished task at once.
    GameTask again(*data, rig.args, rig.save);
    EXPECT_EQ(again.CurrentState(), State::FullyComplete);
    // The finished state was reached directly from None, without passing through InProgress or
    // AwaitingReward again.
    EXPECT_EQ(again.PreviousState(), State::None);
}

// Passing two goals at once: the second waits without a second completion event.
TEST(GameTasks, ProgressPastSeveralGoalsWaitsForEachReward) {
    TaskRig rig;
    auto& recorder = economy_test::HubRecorder();
    // Sold before the task exists, so its first evaluation already finds 12 money, past both 5 and
    // 10. The events are cleared next so that only the task's own remain.
    rig.Sell(12);
    recorder.events.clear();
    auto data = Task<game::GameTaskDataGetResource>(GameTaskType::TASK_GET_MONEY, {10, 5}, 1);
    GameTask task(*data, rig.args, rig.save);
    EXPECT_EQ(task.CurrentState(), State::AwaitingReward);  // from None straight to waiting
    ASSERT_TRUE(task.TryIssueReward());
    // The payout for 5 adds 1 money and moves on to the goal of 10, which 13 already covers, so
    // the task never drops back to InProgress.
    EXPECT_EQ(task.CurrentState(), State::AwaitingReward);
    EXPECT_EQ(task.CurrentGoal().Value, 10);
    for (const auto& e : recorder.events) EXPECT_NE(e.name, "task_global_complete");
    auto one = Task<game::GameTaskDataGetResource>(GameTaskType::TASK_GET_GOLD, {1}, 1);
    // The type only identifies the task; this field selects the resource it reads, so a task typed
    // for gold can follow money.
    one->_resourceType = GameResourcesType::MONEY;
    EXPECT_EQ(GameTask(*one, rig.args, rig.save).TaskId(), "TASK_GET_GOLD");  // one goal: the bare name

    // The NONE entry goes in behind the goal's valid money reward. Paying in list order until the
    // bad entry would add 1 money before throwing, so the unchanged balance shows that the rewards
    // are checked before any is paid.
    data->Goals.front().Rewards.push_back({game::RewardType::NONE, 1, ""});
    const double money = rig.resources.GetResourceAmount(GameResourcesType::MONEY);
    GameTask bad(*data, rig.args, rig.save);
    EXPECT_THROW(bad.TryIssueReward(), std::invalid_argument);
    EXPECT_EQ(rig.resources.GetResourceAmount(GameResourcesType::MONEY), money);  // nothing half paid
}

// The visit task wakes only on the first visit; location kinds wait for their locations.
TEST(GameTasks, LocationKindsWaitForTheirLocations) {
    TaskRig rig;
    auto visit = Task<game::GameTaskDataVisitLocation>(GameTaskType::TASK_VISIT_CANYON, {1});
    visit->_locationType = game::LocationType::CANYON;
    auto spawners = Task<game::GameTaskDataLocationSpawners>(GameTaskType::TASK_OPEN_CANYON_SPAWNERS, {1});
    spawners->_locations = {game::LocationType::CANYON};
    GameTask tVisit(*visit, rig.args, rig.save), tSpawners(*spawners, rig.args, rig.save);
    // No location controller: never ready, and reads on a starting task never throw.
    EXPECT_FALSE(tVisit.TryInitialize());
    EXPECT_FALSE(tSpawners.TryInitialize());
    // A task still in None must answer every read with something usable: its first goal, a
    // progress of 0 and a comparison in which two starting tasks are equal. Lists can then show
    // and sort it before its data are ready.
    EXPECT_EQ(tVisit.CurrentState(), State::None);
    EXPECT_EQ(tVisit.CurrentGoal().Value, 1);
    EXPECT_EQ(tVisit.NormalizedProgressValue(), 0.0f);
    EXPECT_EQ(tVisit.CompareTo(tSpawners), 0);
}

// Start-up: a task whose data become ready late keeps the controller uninitialised until that
// task has been evaluated, and sorting meanwhile never throws.
TEST(GameTasksController, InitialisedOnlyOnceEveryTaskIsEvaluated) {
    TaskRig rig;
    // Ready only when the test says so. AttachToSource() connects to nothing, so no service event
    // can wake this task and only Poll() can notice the change.
    struct LateData final : game::GameTaskData {
        bool ready = false;
        const char* KindName() const override { return "Late"; }
        bool IsInitialized(const game::GameTaskActionsArgs&) const override { return ready; }
        double GetTaskProgress(const game::GameTaskActionsArgs&) override { return 0; }
        void AttachToSource(const game::GameTaskActionsArgs&) override {}
    };
    game::GameTasksContainer container;
    container.Add(Task<game::GameTaskDataGetResource>(GameTaskType::TASK_GET_MONEY, {100}));
    auto late = std::make_unique<LateData>();
    late->Type = GameTaskType::TASK_GET_GOLD;
    late->Goals.push_back({1, {}});
    // The container takes ownership below, so this pointer is the test's only way to reach the
    // flag; it is valid as long as the container lives.
    LateData* lateRaw = late.get();
    container.Add(std::move(late));

    game::GameTasksController controller(container, rig.args, rig.save);
    int initialized = 0;
    controller.Initialized.Subscribe([&] { ++initialized; });
    EXPECT_FALSE(controller.IsInitialized());
    EXPECT_NO_THROW(controller.GetSortedTasks());
    EXPECT_EQ(controller.GetSortedTasks().back()->Type(), GameTaskType::TASK_GET_GOLD);  // the starting one last
    // Polling while one task is still unready changes nothing and returns false, although the
    // money task could already be evaluated.
    EXPECT_FALSE(controller.Poll());
    lateRaw->ready = true;
    EXPECT_TRUE(controller.Poll());
    // Raised a single time, when the last task has been evaluated, and not once per task.
    EXPECT_EQ(initialized, 1);
    for (GameTask* t : controller.GetSortedTasks()) EXPECT_NE(t->CurrentState(), State::None);
    EXPECT_EQ(&controller.GetTaskByType(GameTaskType::TASK_GET_GOLD).Data(), lateRaw);
    EXPECT_THROW(controller.GetTaskByType(GameTaskType::TASK_VISIT_BEACH), std::out_of_range);

    std::vector<GameTaskType> changed;
    controller.AnyTaskChangedState.Subscribe([&](GameTask& t) { changed.push_back(t.Type()); });
    // 200 passes the money goal of 100. The late task reports a progress of 0 whatever happens, so
    // exactly one change is expected.
    rig.Sell(200);
    EXPECT_EQ(changed, std::vector<GameTaskType>{GameTaskType::TASK_GET_MONEY});
}

// In progress first (most advanced first), then waiting, then finished; ties by sorting order.
TEST(GameTasksController, SortOrder) {
    TaskRig rig;
    // Gives all five tasks the same 50 money, so their goals alone decide the fractions: 50/100,
    // 50/200 and 50/1000 are in progress, while goals 10 and 20 are already met.
    rig.Sell(50);
    game::GameTasksContainer container;
    container.Add(Task<game::GameTaskDataGetResource>(GameTaskType::TASK_GET_MONEY, {10}, 1, 5));     // waiting
    container.Add(Task<game::GameTaskDataGetResource>(GameTaskType::TASK_GET_GOLD, {100}, 1, 9));     // 50 %
    container.Add(Task<game::GameTaskDataGetResource>(GameTaskType::TASK_SELL_TRASH, {1000}, 1, 1));  // 5 %
    container.Add(Task<game::GameTaskDataGetResource>(GameTaskType::TASK_GET_LEVEL, {20}, 1, 2));     // waiting
    container.Add(Task<game::GameTaskDataGetResource>(GameTaskType::TASK_REACH_LEVEL, {200}, 1, 3));  // 25 %
    // Points every task at money, whatever its type says. The cast holds because each entry added
    // above is a GameTaskDataGetResource; adding another kind here would break it.
    for (auto& t : container.GetTasks()) static_cast<game::GameTaskDataGetResource&>(*t)._resourceType = GameResourcesType::MONEY;
    game::GameTasksController controller(container, rig.args, rig.save);
    ASSERT_TRUE(controller.IsInitialized());
    std::vector<GameTaskType> order;
    for (auto* t : controller.GetSortedTasks()) order.push_back(t->Type());
    // The sorting orders of the tasks in progress run 9, 3, 1, against the result, which shows
    // that progress decides first. Between the two waiting tasks the order does decide: 2 comes
    // before 5.
    EXPECT_EQ(order, (std::vector<GameTaskType>{GameTaskType::TASK_GET_GOLD, GameTaskType::TASK_REACH_LEVEL,
                                                GameTaskType::TASK_SELL_TRASH, GameTaskType::TASK_GET_LEVEL,
                                                GameTaskType::TASK_GET_MONEY}));
    EXPECT_EQ(controller.GetTasksAmountByState(State::AwaitingReward), 2);
}

// The authored list loads, and broken entries are named by file, path and problem.
TEST(GameTasksContainer, AuthoredListAndProblems) {
    std::vector<std::string> problems;
    // The streamed message is evaluated only when the check fails, so front() is not called on the
    // empty list of a good load.
    EXPECT_TRUE(game::CheckTasksData(test_support::PlayerGame::ContentDir(), problems)) << problems.front();
    // Four entries: a good one, a repeat of its type, an unknown kind, and one with several faults
    // at once. Reading must go on after a bad entry so that all of them are reported together.
    auto reader = game::ContentReader::FromText(R"({"Tasks": [
        {"Kind": "GetLevel", "Type": "TASK_GET_LEVEL", "Title": "a", "SortingOrder": 1, "Icon": "star",
         "Goals": [{"Value": 2, "Rewards": [{"RewardType": "MONEY", "RewardAmount": 5, "Icon": "coin"}]}]},
        {"Kind": "GetLevel", "Type": "TASK_GET_LEVEL", "Title": "b", "SortingOrder": 1, "Icon": "star", "Goals": [{"Value": 2, "Rewards": []}]},
        {"Kind": "Fly", "Type": "TASK_GET_GOLD"},
        {"Kind": "UpgradeTruck", "Type": "TASK_UPGRADE_TRUCK", "Title": "c", "SortingOrder": 1, "Icon": "gear",
         "UpgradeTypes": ["WINGS"], "Goals": [{"Value": 0, "Rewards": [{"RewardType": "NONE", "RewardAmount": 5, "Icon": "x"}]}]}
    ]})",
                                                "tasks.json");
    auto c = game::GameTasksContainer::Read(reader);
    // Only the first entry survives; a repeated type is dropped in favour of the one read earlier.
    EXPECT_EQ(c.GetTasks().size(), 1u);
    std::string all;
    for (const auto& p : reader.Problems()) all += p + "\n";
    // Looks for fragments in the joined text, so neither the order of the problems nor their full
    // wording is fixed. Paths count from zero: Tasks[3] is the fourth entry, whose goal value is
    // 0.
    for (const char* expected : {"tasks.json", "used by another task", "\"Fly\" is not a task kind", "\"WINGS\"",
                                 "\"NONE\" is not a reward", "Tasks[3].Goals[0].Value"})
        EXPECT_NE(all.find(expected), std::string::npos) << expected << " in\n" << all;
}

}  // namespace
