// The game events reach the analytics hub with the names and properties the reports read.
#include "analytics/MetricsHub.h"
#include "bonuses/QuestEvents.h"
#include "boot/AnalyticsListeners.h"
#include "core/utils/GameEvents.h"
#include "economy/EconomyEvents.h"
#include "monetization/AdEvents.h"
#include "tasks/TaskEvents.h"
#include "tutorial/TutorEvents.h"
#include "ui/ShopEvents.h"
#include "uikit/DialogEvents.h"
#include "world/LocationEvents.h"

#include "support/EconomyTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace game;
using economy_test::RecordingClient;

// Checks the step from raised game events to analytics events by recording what a client of the
// hub receives. The rig gives the hub its client and initializes it before making the listeners,
// so a later raise travels through the listeners and the hub into the client's list before the
// raise returns. A table of cases goes through this path and, at the same time, through a second
// set of listeners that hands its events to a function. The other test covers the tutor milestones
// and the silence after the listeners are destroyed.
struct ListenedHub {
    MetricsHub hub;
    RecordingClient client;
    // Declared last so that it is destroyed first, while the hub it was made over still exists.
    // Holding it by pointer also lets a test end the listening early with reset().
    std::unique_ptr<AnalyticsListeners> listeners;
    ListenedHub() {
        hub.SetClient(&client);
        hub.Initialize();
        listeners = std::make_unique<AnalyticsListeners>(hub);
    }
};

// One row of the table: the game event to raise, and the name and properties that must come out of
// it.
struct EventCase {
    const char* what;
    // A function and not a stored event, because each kind of game event is a type of its own and
    // the rows share one array.
    std::function<void()> raise;
    const char* name;  // empty: nothing is reported
    // Values are text, so a level of 12 is expected as "12". The whole set is compared, and an
    // extra property fails just as a missing one does.
    platform::AnalyticsProperties properties;
};

TEST(AnalyticsListeners, ReportEachGameEventAsTheHubEventOfThatMoment) {
    const EventCase cases[] = {
        {"resource",
         [] {
             GameEvents::Raise(ResourceCollected{GameResourcesType::GOLD, ResourceSupplierType::TASK_REWARD});
         },
         "resource_collect",
         {{"resource", "GOLD"}, {"source", "TASK_REWARD"}}},
        {"upgrade",
         [] {
             GameEvents::Raise(TruckUpgradeBought{TruckCharacteristicType::COLLECTING_PER_SECOND, 12,
                                                  TruckUpgradePlacement::HUD_SUGGESTION_BUTTON});
         },
         "upgrade_truck",
         {{"type", "COLLECTING_PER_SECOND"}, {"level", "12"}, {"placement", "HUD_SUGGESTION_BUTTON"}}},
        {"task goal",
         [] {
             // The enum and the string differ on purpose: the reported id must be TASK_GET_GOLD_2,
             // the string, so a listener that used the type's name would fail here.
             GameEvents::Raise(TaskGoalReached{GameTaskType::TASK_GET_GOLD, "TASK_GET_GOLD_2"});
         },
         "task_global_complete",
         {{"task_id", "TASK_GET_GOLD_2"}}},
        {"task reward",
         [] {
             // Type and string agree in this row, so it settles the event name but not which of
             // the two supplies the id; the row above does that.
             GameEvents::Raise(TaskRewardCollected{GameTaskType::TASK_GET_GOLD, "TASK_GET_GOLD"});
         },
         "task_global_collect",
         {{"task_id", "TASK_GET_GOLD"}}},
        {"location", [] { GameEvents::Raise(LocationOpened{LocationType::CANYON}); }, "location_open", {{"name", "CANYON"}}},
        {"spawner",
         [] {
             // Both enums are reported by their value names and the number as text, each under its
             // own key, so swapped fields would show.
             GameEvents::Raise(SpawnerOpened{LocationType::CANYON, SpawnerType::POLYGON_2, 3});
         },
         "spawner_open",
         {{"location", "CANYON"}, {"spawner_id", "POLYGON_2"}, {"level", "3"}}},
        {"quest start",
         [] { GameEvents::Raise(QuestStarted{NpcQuestId::ProspectorQuest}); },
         "quest_start",
         {{"quest_id", "ProspectorQuest"}}},
        {"quest task",
         [] { GameEvents::Raise(QuestTaskDone{NpcQuestId::CowboyBoxQuest}); },
         "quest_task_complete",
         {{"quest_id", "CowboyBoxQuest"}}},
        {"quest done",
         [] { GameEvents::Raise(QuestCompleted{NpcQuestId::CowboyBoxQuest}); },
         "quest_complete",
         {{"quest_id", "CowboyBoxQuest"}}},
        {"settings", [] { GameEvents::Raise(DialogShown{DialogType::SETTINGS}); }, "ui_setting_show", {}},
        {"upgrades", [] { GameEvents::Raise(DialogShown{DialogType::TRUCK_UPGRADE}); }, "ui_upgrade_truck_show", {}},
        {"tasks", [] { GameEvents::Raise(DialogShown{DialogType::TASKS}); }, "ui_tasks_show", {}},
        {"shop", [] { GameEvents::Raise(DialogShown{DialogType::PREM_SHOP}); }, "ui_premshop_show", {}},
        {"reset", [] { GameEvents::Raise(DialogShown{DialogType::RESET_PROGRESS_DIALOG}); }, "ui_reset_show", {}},
        {"uncounted dialog", [] { GameEvents::Raise(DialogShown{DialogType::LEVEL_UP}); }, "", {}},
        {"reset confirmed", [] { GameEvents::Raise(ProgressResetConfirmed{}); }, "ui_reset_ok", {}},
        {"shop click",
         [] { GameEvents::Raise(ShopPurchaseClicked{PurchaseId::GOLD_1}); },
         "shop_clicked",
         {{"purchase_id", "GOLD_1"}}},
        {"shop bought",
         [] { GameEvents::Raise(ShopPurchaseBought{PurchaseId::NO_ADS}); },
         "shop_purchased",
         {{"purchase_id", "NO_ADS"}}},
        {"video watched",
         [] { GameEvents::Raise(RewardedAdWatched{PurchaseId::GOLD_1}); },
         "ad_reward_show",
         {{"reward_type", "GOLD_1"}}},
        {"video paid",
         [] { GameEvents::Raise(RewardedAdRewardGranted{PurchaseId::GOLD_1}); },
         "ad_reward_shown",
         {{"reward_type", "GOLD_1"}}},
        {"video closed", [] { GameEvents::Raise(RewardedAdClosed{}); }, "ad_reward_cancel", {}},
        {"interstitial asked",
         [] { GameEvents::Raise(InterstitialRequested{"exchanger"}); },
         "ad_interstitial_show",
         {{"placement", "exchanger"}}},
        {"interstitial closed", [] { GameEvents::Raise(InterstitialClosed{}); }, "ad_interstitial_shown", {}},
        {"tutor first",
         [] { GameEvents::Raise(TutorMilestoneReached{TutorMilestone::ControlStart}); },
         "tutor_control_start",
         {}},
        {"tutor last",
         [] { GameEvents::Raise(TutorMilestoneReached{TutorMilestone::UpgradeComplete}); },
         "tutor_upgrade_complete",
         {}},
    };
    // Made after the table without missing anything: the rows only hold functions, and nothing is
    // raised until the loop calls them.
    ListenedHub rig;
    // A second set that hands the moments to a function hears the same names and properties.
    std::vector<std::pair<std::string, MetricsProperties>> heard;
    // Captures the list by reference, so the list is declared first and outlives these listeners.
    // The name is copied into a string of its own to be compared after the raise.
    AnalyticsListeners byName(
        [&heard](MetricsEvent e, const MetricsProperties& p) { heard.emplace_back(std::string(ToEventName(e)), p); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both lists are emptied for each row, so a size of one below means that this row's raise
        // alone produced one event.
        rig.client.events.clear();
        heard.clear();
        c.raise();
        // The name is a plain character pointer, so it is wrapped in a string to test its content.
        // For an empty name both paths must stay silent, as with the LEVEL_UP dialog, and the
        // checks that read index 0 are skipped.
        if (std::string(c.name).empty()) {
            EXPECT_TRUE(rig.client.events.empty());
            EXPECT_TRUE(heard.empty());
            continue;
        }
        // Fatal because the next lines read index 0; the trace above names the row that stopped
        // the test.
        ASSERT_EQ(rig.client.events.size(), 1u);
        EXPECT_EQ(rig.client.events[0].name, c.name);
        EXPECT_EQ(rig.client.events[0].properties, c.properties);
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].first, c.name);
        EXPECT_EQ(heard[0].second, c.properties);
    }
}

TEST(AnalyticsListeners, EveryTutorMilestoneHasItsOwnEventAndNothingIsReportedOnceTheyEnd) {
    ListenedHub rig;
    // Written out by hand, so a milestone added to the enum is covered only once it is added here
    // as well.
    const TutorMilestone all[] = {
        TutorMilestone::ControlStart,     TutorMilestone::TrashCollectStart, TutorMilestone::TrashCollectComplete,
        TutorMilestone::TrashSellStart,   TutorMilestone::TrashSellComplete, TutorMilestone::UpgradeStart,
        TutorMilestone::UpgradeStoreOpen, TutorMilestone::UpgradeSkill,      TutorMilestone::UpgradeStoreClose,
        TutorMilestone::UpgradeQuick,     TutorMilestone::UpgradeComplete};
    for (TutorMilestone m : all) GameEvents::Raise(TutorMilestoneReached{m});
    // Eleven raises must give eleven events; one left out or reported twice changes the count.
    ASSERT_EQ(rig.client.events.size(), std::size(all));
    std::set<std::string> names;
    for (const auto& e : rig.client.events) {
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        EXPECT_EQ(e.name.rfind("tutor_", 0), 0u) << e.name;
        names.insert(e.name);
    }
    // The set drops repeats, so eleven names from eleven events mean that no two milestones share
    // one.
    EXPECT_EQ(names.size(), std::size(all));

    // Only the listeners go; the hub and the recording client live on, so an event that still got
    // through would be counted.
    rig.listeners.reset();
    GameEvents::Raise(TutorMilestoneReached{TutorMilestone::ControlStart});
    GameEvents::Raise(ResourceCollected{GameResourcesType::MONEY, ResourceSupplierType::EXCHANGER_TRASH_SELL});
    // Still eleven: neither a milestone nor a resource, two different kinds of event, added
    // anything.
    EXPECT_EQ(rig.client.events.size(), std::size(all));
}

}  // namespace
