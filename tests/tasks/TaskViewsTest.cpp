#include "TasksTestSupport.h"

#include "core/utils/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tasks/TaskBoardController.h"
#include "tasks/TasksDialog.h"
#include "uikit/AnimationSource.h"
#include "uikit/IDialogController.h"

#include <gtest/gtest.h>

using game::GameTask;
using game::GameTaskType;
using State = game::GameTask::State;
using tasks_test::Task;

namespace {

struct ViewRig : tasks_test::TaskRig {
    game::GameTasksContainer container;
    std::unique_ptr<game::GameTasksController> controller;
    engine::GameObject* canvas = nullptr;

    // Three money tasks with goals 100, 200 and 30.
    ViewRig() {
        container.Add(Task<game::GameTaskDataGetResource>(GameTaskType::TASK_GET_MONEY, {100}, 20, 1));
        container.Add(Task<game::GameTaskDataGetResource>(GameTaskType::TASK_GET_GOLD, {200}, 3, 2));
        container.Add(Task<game::GameTaskDataGetResource>(GameTaskType::TASK_SELL_TRASH, {30}, 5, 3));
        for (auto& t : container.GetTasks())
            static_cast<game::GameTaskDataGetResource&>(*t)._resourceType = game::GameResourcesType::MONEY;
        controller = std::make_unique<game::GameTasksController>(container, args, save);
        canvas = &world.CreateObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
    }
    ~ViewRig() { world.DestroyImmediate(*canvas); }
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            clock.AdvanceSeconds(1.0 / 60);
            world.Frame(1.0 / 60);
        }
    }
    game::GameTask& TaskOf(GameTaskType t) { return controller->GetTaskByType(t); }
};

// The board shows the first sorted task, keeps it two seconds against others' progress, then
// switches; it slides away once its task leaves progress; the badge follows waiting rewards.
TEST(TaskBoard, SwitchesAfterTwoSecondsAndHidesWhenDone) {
    ViewRig rig;
    auto& o = rig.world.CreateObject("TaskBoard", &rig.canvas->transform());
    auto& board = o.AddComponent<game::TaskBoardController>();
    board.Initialize(*rig.controller, nullptr, nullptr);
    rig.Run(0.1);
    game::TaskBoardView& view = *board.View();
    EXPECT_TRUE(view.IsVisible());
    EXPECT_EQ(view.DisplayedTask()->Type(), GameTaskType::TASK_GET_MONEY);  // equal progress: sorting order

    rig.Sell(10);  // every task moves: the displayed one stays for its two seconds
    rig.Run(1.0);
    EXPECT_EQ(view.DisplayedTask()->Type(), GameTaskType::TASK_GET_MONEY);
    rig.Run(1.5);
    rig.resources.AppendResource(game::GameResourcesType::GOLD, 1, game::ResourceSupplierType::DEBUG, true);
    rig.Run(0.2);
    EXPECT_EQ(view.DisplayedTask()->Type(), GameTaskType::TASK_GET_MONEY);  // only money tasks moved so far
    EXPECT_EQ(board.Badge()->LocalScale().x, 0.0f);

    rig.Sell(25);  // 35: the selling task (goal 30) completes; the money task is shown
    rig.Run(0.5);
    EXPECT_GT(board.Badge()->LocalScale().x, 0.9f);
    // A forced task replaces the displayed one at once and stays.
    view.ForceShowTask(rig.TaskOf(GameTaskType::TASK_GET_GOLD));
    rig.Run(1.0);
    EXPECT_EQ(view.DisplayedTask()->Type(), GameTaskType::TASK_GET_GOLD);
    rig.Sell(10);
    rig.Run(3.0);
    EXPECT_EQ(view.DisplayedTask()->Type(), GameTaskType::TASK_GET_GOLD);
    rig.Sell(200);  // the forced task is done: the board slides away
    rig.Run(1.5);
    EXPECT_FALSE(view.IsVisible());
}

// The card itself opens the tasks dialog, a red tag says when rewards wait, the toggle folds the
// card to its header line, and the header follows the language at once.
TEST(TaskBoard, CardOpensTheDialogSaysRewardsWaitFoldsAndFollowsTheLanguage) {
    game::Localization texts(
        {{"en", {{"TASK_GET_MONEY", "Earn money"}, {"TASKS_REWARDS_WAITING", "Rewards waiting: tap!"}, {"REWARD", "Reward:"}}},
         {"de",
          {{"TASK_GET_MONEY", "Verdiene Geld"},
           {"TASKS_REWARDS_WAITING", "Belohnungen warten: tippen!"},
           {"REWARD", "Belohnung:"}}}},
        "en");
    struct Dialogs final : game::IDialogController {
        std::vector<game::DialogType> opened;
        void OpenDialog(game::DialogType type, std::unique_ptr<game::DialogInitArgs>) override { opened.push_back(type); }
        void AddCaller(const void*, game::DialogType, std::function<void()>) override {}
        void RemoveCaller(const void*, game::DialogType) override {}
        bool IsDialogOpened(game::DialogType) const override { return false; }
        bool IsAnyDialogOpened() const override { return false; }
    } dialogs;
    ViewRig rig;  // after the tables and the dialogs: the board lets go of them as the world ends
    auto& o = rig.world.CreateObject("TaskBoard", &rig.canvas->transform());
    auto& board = o.AddComponent<game::TaskBoardController>();
    board.View()->GetItems().Texts = &texts;
    board.Initialize(*rig.controller, &dialogs, nullptr);
    rig.Run(0.5);
    game::TaskBoardView& view = *board.View();
    ASSERT_TRUE(view.IsVisible());
    EXPECT_EQ(view.GetItems().Text->GetText(), "Earn money");
    texts.SetLanguage("de");
    EXPECT_EQ(view.GetItems().Text->GetText(), "Verdiene Geld");

    ASSERT_NE(board.PanelButton(), nullptr);
    board.PanelButton()->onClick.Invoke();
    EXPECT_EQ(dialogs.opened, std::vector<game::DialogType>{game::DialogType::TASKS});

    EXPECT_FALSE(board.SaysRewardsWaiting());
    rig.Sell(35);  // the selling task (goal 30) waits for its reward
    rig.Run(0.5);
    EXPECT_TRUE(board.SaysRewardsWaiting());

    const float open = view.GetItems().Transform->SizeDelta().y;
    board.SetCollapsed(true);
    EXPECT_LT(view.GetItems().Transform->SizeDelta().y, open / 2);
    EXPECT_FALSE(view.GetItems().Slider->gameObject().ActiveSelf());
    board.SetCollapsed(false);
    EXPECT_EQ(view.GetItems().Transform->SizeDelta().y, open);
}

struct DialogRig : ViewRig {
    game::TasksDialog* dialog = nullptr;
    game::AnimationSource* flights = nullptr;
    engine::RectTransform* money = nullptr;
    int moneyViews = 0;
    DialogRig() {
        auto& counter = world.CreateObject("Money", &canvas->transform());
        money = &counter.AddComponent<engine::RectTransform>();
        auto& f = world.CreateObject("Flights", &canvas->transform());
        f.AddComponent<engine::RectTransform>();
        flights = &f.AddComponent<game::AnimationSource>();
        flights->SetTargets(money, nullptr, nullptr);
        flights->Initialize(resources, experience);
        resources.ViewsUpdate.Subscribe([this](game::GameResourcesType) { ++moneyViews; });
    }
    void Open() {
        auto& d = world.CreateObject("TasksDialog", &canvas->transform());
        d.AddComponent<engine::RectTransform>();
        dialog = &d.AddComponent<game::TasksDialog>();
        dialog->Initialize(*controller, {}, flights);
    }
    std::vector<GameTaskType> Order() const {
        std::vector<GameTaskType> out;
        for (auto* i : dialog->ItemsInOrder()) out.push_back(i->Task()->Type());
        return out;
    }
};

// Waiting rewards first; taking one flies min(amount, 7) icons, refreshes the counter as they
// land, and moves the item below the ones still waiting.
TEST(TasksDialog, WaitingFirstRewardFlightAndResort) {
    DialogRig rig;
    rig.Sell(150);  // money (100) and selling (30) wait; gold (200) is at 75 %
    rig.Open();
    EXPECT_EQ(rig.Order(), (std::vector<GameTaskType>{GameTaskType::TASK_GET_MONEY, GameTaskType::TASK_SELL_TRASH,
                                                      GameTaskType::TASK_GET_GOLD}));
    game::TaskDialogItem& first = *rig.dialog->ItemsInOrder().front();
    EXPECT_TRUE(first.IsAwaitingRewardLook());
    EXPECT_EQ(first.SwitchCount(), 0);
    EXPECT_EQ(first.AnimationDuration(), 0.0f);  // the first look appears at once
    EXPECT_EQ(first.GetItems().RewardItems.front()->CurrentSize(), game::TaskRewardItem::Size::NORMAL);

    const int views = rig.moneyViews;
    first.GetItems().RewardButton->onClick.Invoke();  // 20 coins
    EXPECT_EQ(rig.flights->IconsInFlight(), 7);
    EXPECT_EQ(rig.moneyViews, views);  // paid without a view update
    EXPECT_EQ(first.AnimationDuration(), 0.3f);
    rig.Run(0.5);
    EXPECT_EQ(rig.Order(), (std::vector<GameTaskType>{GameTaskType::TASK_SELL_TRASH, GameTaskType::TASK_GET_GOLD,
                                                      GameTaskType::TASK_GET_MONEY}));
    rig.Run(3.0);
    EXPECT_EQ(rig.flights->IconsArrived(), 7);
    EXPECT_GT(rig.moneyViews, views);

    rig.dialog->ItemsInOrder().front()->GetItems().RewardButton->onClick.Invoke();  // 5 coins: 5 icons
    EXPECT_EQ(rig.flights->IconsInFlight(), 5);
    EXPECT_EQ(rig.flights->IconsCreated(), 7);  // reused
    rig.Run(3.0);
    EXPECT_EQ(rig.controller->GetTasksAmountByState(State::AwaitingReward), 0);
}

}  // namespace
