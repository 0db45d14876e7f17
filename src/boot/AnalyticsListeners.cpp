/*
 * Translates game events into metrics events with text properties. Both constructors run
 * ListenAll, which connects one handler for each event type it reports; a handler builds its
 * properties and calls Send, which passes them either to the hub or to the supplied callback. The
 * handlers capture this object, so the stored connections must end with it.
 */
#include "boot/AnalyticsListeners.h"

#include "analytics/MetricsHub.h"
#include "bonuses/QuestEvents.h"
#include "core/utils/GameEvents.h"
#include "economy/EconomyEvents.h"
#include "monetization/AdEvents.h"
#include "tasks/TaskEvents.h"
#include "tutorial/TutorEvents.h"
#include "ui/ShopEvents.h"
#include "uikit/DialogEvents.h"
#include "world/LocationEvents.h"

#include <string>
#include <utility>

namespace game {

namespace {

// Copies the viewed characters into a string of its own, so a property does not depend on the
// storage behind the view.
std::string Text(std::string_view name) { return std::string(name); }

// The dialogs whose showing is counted; the others report nothing.
MetricsEvent DialogShowEvent(DialogType dialog) {
    // A dialog without a case yields NONE, which the DialogShown handler filters out; a dialog to
    // be counted needs a case here.
    switch (dialog) {
        case DialogType::SETTINGS:
            return MetricsEvent::UI_SETTING_SHOW;
        case DialogType::TRUCK_UPGRADE:
            return MetricsEvent::UI_UPGRADE_TRUCK_SHOW;
        case DialogType::TASKS:
            return MetricsEvent::UI_TASKS_SHOW;
        case DialogType::PREM_SHOP:
            return MetricsEvent::UI_PREMSHOP_SHOW;
        case DialogType::RESET_PROGRESS_DIALOG:
            return MetricsEvent::UI_RESET_SHOW;
        default:
            return MetricsEvent::NONE;
    }
}

MetricsEvent TutorEvent(TutorMilestone milestone) {
    // There is no default, so a compiler with switch warnings on can point out a milestone that
    // lacks a case; a value outside the list falls through to NONE.
    switch (milestone) {
        case TutorMilestone::ControlStart:
            return MetricsEvent::TUTOR_CONTROL_START;
        case TutorMilestone::TrashCollectStart:
            return MetricsEvent::TUTOR_TRASH_COLLECT_START;
        case TutorMilestone::TrashCollectComplete:
            return MetricsEvent::TUTOR_TRASH_COLLECT_COMPLETE;
        case TutorMilestone::TrashSellStart:
            return MetricsEvent::TUTOR_TRASH_SELL_START;
        case TutorMilestone::TrashSellComplete:
            return MetricsEvent::TUTOR_TRASH_SELL_COMPLETE;
        case TutorMilestone::UpgradeStart:
            return MetricsEvent::TUTOR_UPGRADE_START;
        case TutorMilestone::UpgradeStoreOpen:
            return MetricsEvent::TUTOR_UPGRADE_STORE_OPEN;
        case TutorMilestone::UpgradeSkill:
            return MetricsEvent::TUTOR_UPGRADE_SKILL;
        case TutorMilestone::UpgradeStoreClose:
            return MetricsEvent::TUTOR_UPGRADE_STORE_CLOSE;
        case TutorMilestone::UpgradeQuick:
            return MetricsEvent::TUTOR_UPGRADE_QUICK;
        case TutorMilestone::UpgradeComplete:
            return MetricsEvent::TUTOR_UPGRADE_COMPLETE;
    }
    return MetricsEvent::NONE;
}

}  // namespace

// E must be given explicitly, as it appears in no parameter; F is deduced from the lambda. The
// scoped connection is kept in _connections, which is declared last and so destroyed first, before
// the _heard that the handlers use.
template <typename E, typename F>
void AnalyticsListeners::Listen(F handler) {
    _connections.push_back(GameEvents::Of<E>().Connect(std::move(handler)));
}

AnalyticsListeners::AnalyticsListeners(MetricsHub& hub) : _hub(&hub) { ListenAll(); }

// _hub stays null here, and that is what makes Send choose the callback. The callback must not be
// empty: std::function throws when called without a target.
AnalyticsListeners::AnalyticsListeners(Heard heard) : _heard(std::move(heard)) { ListenAll(); }

void AnalyticsListeners::Send(MetricsEvent e) {
    // The two targets treat NONE differently: the hub receives it, while the callback does not.
    if (_hub)
        _hub->SendEvent(e);
    else if (e != MetricsEvent::NONE)
        _heard(e, MetricsProperties{});
}

void AnalyticsListeners::Send(MetricsEvent e, const MetricsProperties& properties) {
    if (_hub)
        _hub->SendEvent(e, properties);
    else if (e != MetricsEvent::NONE)
        _heard(e, properties);
}

void AnalyticsListeners::ListenAll() {
    Listen<ResourceCollected>([this](const ResourceCollected& e) {
        Send(MetricsEvent::RESOURCE_COLLECT, {{"resource", Text(ToString(e.Resource))}, {"source", Text(ToString(e.Source))}});
    });
    Listen<TruckUpgradeBought>([this](const TruckUpgradeBought& e) {
        // Numbers travel as text as well: a Level of 3 becomes "3".
        Send(MetricsEvent::UPGRADE_TRUCK,
             {{"type", Text(ToString(e.Type))}, {"level", std::to_string(e.Level)}, {"placement", Text(ToString(e.Placement))}});
    });
    Listen<TaskGoalReached>([this](const TaskGoalReached& e) {
        Send(MetricsEvent::TASK_GLOBAL_COMPLETE, {{"task_id", e.TaskId}});
    });
    Listen<TaskRewardCollected>([this](const TaskRewardCollected& e) {
        Send(MetricsEvent::TASK_GLOBAL_COLLECT, {{"task_id", e.TaskId}});
    });
    Listen<LocationOpened>([this](const LocationOpened& e) {
        Send(MetricsEvent::LOCATION_OPEN, {{"name", Text(ToString(e.Location))}});
    });
    Listen<SpawnerOpened>([this](const SpawnerOpened& e) {
        Send(MetricsEvent::SPAWNER_OPEN, {{"location", Text(ToString(e.Location))},
                                          {"spawner_id", Text(ToString(e.Spawner))},
                                          {"level", std::to_string(e.Level)}});
    });
    Listen<QuestStarted>([this](const QuestStarted& e) {
        // The quest is reported by its text from ToString, not by its number, so a changed name
        // changes the reported id.
        Send(MetricsEvent::QUEST_START, {{"quest_id", Text(ToString(e.Quest))}});
    });
    Listen<QuestTaskDone>([this](const QuestTaskDone& e) {
        Send(MetricsEvent::QUEST_TASK_COMPLETE, {{"quest_id", Text(ToString(e.Quest))}});
    });
    Listen<QuestCompleted>([this](const QuestCompleted& e) {
        Send(MetricsEvent::QUEST_COMPLETE, {{"quest_id", Text(ToString(e.Quest))}});
    });
    Listen<DialogShown>([this](const DialogShown& e) {
        const MetricsEvent shown = DialogShowEvent(e.Dialog);
        // Filtered here because Send would pass NONE on to the hub.
        if (shown != MetricsEvent::NONE) Send(shown);
    });
    Listen<ProgressResetConfirmed>([this](const ProgressResetConfirmed&) { Send(MetricsEvent::UI_RESET_OK); });
    Listen<ShopPurchaseClicked>([this](const ShopPurchaseClicked& e) {
        Send(MetricsEvent::SHOP_CLICKED, {{"purchase_id", Text(ToString(e.Purchase))}});
    });
    Listen<ShopPurchaseBought>([this](const ShopPurchaseBought& e) {
        Send(MetricsEvent::SHOP_PURCHASED, {{"purchase_id", Text(ToString(e.Purchase))}});
    });
    // AD_REWARD_SHOW goes out on the watched event, AD_REWARD_SHOWN on the granted reward and
    // AD_REWARD_CANCEL on closing; look at the event type, not the metric's name, before changing
    // one.
    Listen<RewardedAdWatched>([this](const RewardedAdWatched& e) {
        Send(MetricsEvent::AD_REWARD_SHOW, {{"reward_type", Text(ToString(e.Purchase))}});
    });
    Listen<RewardedAdRewardGranted>([this](const RewardedAdRewardGranted& e) {
        Send(MetricsEvent::AD_REWARD_SHOWN, {{"reward_type", Text(ToString(e.Purchase))}});
    });
    Listen<RewardedAdClosed>([this](const RewardedAdClosed&) { Send(MetricsEvent::AD_REWARD_CANCEL); });
    Listen<InterstitialRequested>([this](const InterstitialRequested& e) {
        Send(MetricsEvent::AD_INTERSTITIAL_SHOW, {{"placement", e.Placement}});
    });
    // Sent on closing, with no properties; the placement is reported only with the request.
    Listen<InterstitialClosed>([this](const InterstitialClosed&) { Send(MetricsEvent::AD_INTERSTITIAL_SHOWN); });
    // Unlike for dialogs, a NONE is not filtered here and is left to Send.
    Listen<TutorMilestoneReached>([this](const TutorMilestoneReached& e) { Send(TutorEvent(e.Milestone)); });
}

}  // namespace game
