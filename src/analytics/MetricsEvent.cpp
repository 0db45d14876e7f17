#include "analytics/MetricsEvent.h"

#include <array>
#include <utility>

namespace game {

namespace {
struct Names {
    MetricsEvent event;
    std::string_view member;
    std::string_view sent;
};
#define JH_METRIC(name, lower) Names{MetricsEvent::name, #name, lower}
constexpr std::array kNames{
    JH_METRIC(NONE, "none"),
    JH_METRIC(UPGRADE_TRUCK, "upgrade_truck"),
    JH_METRIC(TASK_GLOBAL_COMPLETE, "task_global_complete"),
    JH_METRIC(TASK_GLOBAL_COLLECT, "task_global_collect"),
    JH_METRIC(SPAWNER_OPEN, "spawner_open"),
    JH_METRIC(SPAWNER_UPGRADE, "spawner_upgrade"),
    JH_METRIC(SPAWNER_COLLECTED_REWARD, "spawner_collected_reward"),
    JH_METRIC(LOCATION_OPEN, "location_open"),
    JH_METRIC(RESOURCE_COLLECT, "resource_collect"),
    JH_METRIC(UI_SHOW, "ui_show"),
    JH_METRIC(UI_RESET_SHOW, "ui_reset_show"),
    JH_METRIC(UI_RESET_OK, "ui_reset_ok"),
    JH_METRIC(AD_REWARD_SHOW, "ad_reward_show"),
    JH_METRIC(AD_REWARD_SHOWN, "ad_reward_shown"),
    JH_METRIC(AD_REWARD_CANCEL, "ad_reward_cancel"),
    JH_METRIC(AD_INTERSTITIAL_SHOW, "ad_interstitial_show"),
    JH_METRIC(AD_INTERSTITIAL_SHOWN, "ad_interstitial_shown"),
    JH_METRIC(TUTOR_CONTROL_START, "tutor_control_start"),
    JH_METRIC(TUTOR_TRASH_COLLECT_START, "tutor_trash_collect_start"),
    JH_METRIC(TUTOR_TRASH_SELL_COMPLETE, "tutor_trash_sell_complete"),
    JH_METRIC(TUTOR_TRASH_COLLECT_COMPLETE, "tutor_trash_collect_complete"),
    JH_METRIC(TUTOR_LEVEL_REQUIREMENT_START, "tutor_level_requirement_start"),
    JH_METRIC(TUTOR_TRASH_SELL_START, "tutor_trash_sell_start"),
    JH_METRIC(TUTOR_UPGRADE_START, "tutor_upgrade_start"),
    JH_METRIC(TUTOR_UPGRADE_STORE_OPEN, "tutor_upgrade_store_open"),
    JH_METRIC(TUTOR_UPGRADE_SKILL, "tutor_upgrade_skill"),
    JH_METRIC(TUTOR_UPGRADE_STORE_CLOSE, "tutor_upgrade_store_close"),
    JH_METRIC(TUTOR_UPGRADE_QUICK, "tutor_upgrade_quick"),
    JH_METRIC(TUTOR_UPGRADE_COMPLETE, "tutor_upgrade_complete"),
    JH_METRIC(QUEST_START, "quest_start"),
    JH_METRIC(QUEST_TASK_COMPLETE, "quest_task_complete"),
    JH_METRIC(QUEST_COMPLETE, "quest_complete"),
    JH_METRIC(UI_TASKS_SHOW, "ui_tasks_show"),
    JH_METRIC(UI_PREMSHOP_SHOW, "ui_premshop_show"),
    JH_METRIC(UI_SETTING_SHOW, "ui_setting_show"),
    JH_METRIC(UI_UPGRADE_TRUCK_SHOW, "ui_upgrade_truck_show"),
    JH_METRIC(SHOP_CLICKED, "shop_clicked"),
    JH_METRIC(SHOP_PURCHASED, "shop_purchased"),
};
#undef JH_METRIC

const Names* Find(MetricsEvent e) {
    for (const auto& n : kNames)
        if (n.event == e) return &n;
    return nullptr;
}
}  // namespace

std::string_view ToString(MetricsEvent e) {
    const Names* n = Find(e);
    return n != nullptr ? n->member : std::string_view{};
}

std::string_view ToEventName(MetricsEvent e) {
    const Names* n = Find(e);
    return n != nullptr ? n->sent : std::string_view{};
}

}  // namespace game
