#pragma once
// MetricsEvent: every product-analytics event the game reports. The member's name, lower-cased,
// is the event's name at the service; the values are never sent.
#include <string_view>

namespace game {

enum class MetricsEvent {
    NONE = 0,
    UPGRADE_TRUCK = 1,
    TASK_GLOBAL_COMPLETE = 2,
    TASK_GLOBAL_COLLECT = 3,
    SPAWNER_OPEN = 4,
    SPAWNER_UPGRADE = 5,
    SPAWNER_COLLECTED_REWARD = 6,
    LOCATION_OPEN = 7,
    RESOURCE_COLLECT = 8,
    UI_SHOW = 20,
    UI_RESET_SHOW = 25,
    UI_RESET_OK = 26,
    AD_REWARD_SHOW = 30,
    AD_REWARD_SHOWN = 31,
    AD_REWARD_CANCEL = 32,
    AD_INTERSTITIAL_SHOW = 35,
    AD_INTERSTITIAL_SHOWN = 36,
    TUTOR_CONTROL_START = 50,
    TUTOR_TRASH_COLLECT_START = 51,
    TUTOR_TRASH_SELL_COMPLETE = 52,
    TUTOR_TRASH_COLLECT_COMPLETE = 53,
    TUTOR_LEVEL_REQUIREMENT_START = 54,
    TUTOR_TRASH_SELL_START = 55,
    TUTOR_UPGRADE_START = 56,
    TUTOR_UPGRADE_STORE_OPEN = 57,
    TUTOR_UPGRADE_SKILL = 58,
    TUTOR_UPGRADE_STORE_CLOSE = 59,
    TUTOR_UPGRADE_QUICK = 60,
    TUTOR_UPGRADE_COMPLETE = 61,
    QUEST_START = 100,
    QUEST_TASK_COMPLETE = 101,
    QUEST_COMPLETE = 102,
    UI_TASKS_SHOW = 150,
    UI_PREMSHOP_SHOW = 151,
    UI_SETTING_SHOW = 152,
    UI_UPGRADE_TRUCK_SHOW = 153,
    SHOP_CLICKED = 200,
    SHOP_PURCHASED = 201,
};

// The member's name as written above ("UPGRADE_TRUCK"); empty for a value that is no member.
std::string_view ToString(MetricsEvent e);
// The name sent to the service ("upgrade_truck"); empty for a value that is no member.
std::string_view ToEventName(MetricsEvent e);

}  // namespace game
