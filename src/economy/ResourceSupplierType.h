#pragma once
// ResourceSupplierType: who granted a resource; names reach analytics.
#include <string_view>

namespace game {

enum class ResourceSupplierType {
    NONE = 0,
    EXCHANGER_TRASH_SELL = 1,
    PREM_SHOP = 2,
    DEBUG = 3,
    HOT_BUTTON_TRASH_SELL = 4,
    TASK_REWARD = 5,
    CLEAN_SPAWNER_COLLECTING = 6,
    TRASH_BONUS_COLLECTING = 7,
    RESET_DB_COMPENSATION = 8,
    TUTOR = 9,
    STORAGE_FULL_BONUS = 10,  // the HUD's reward when the truck's storage fills up
};

inline std::string_view ToString(ResourceSupplierType t) {
    switch (t) {
        case ResourceSupplierType::NONE: return "NONE";
        case ResourceSupplierType::EXCHANGER_TRASH_SELL: return "EXCHANGER_TRASH_SELL";
        case ResourceSupplierType::PREM_SHOP: return "PREM_SHOP";
        case ResourceSupplierType::DEBUG: return "DEBUG";
        case ResourceSupplierType::HOT_BUTTON_TRASH_SELL: return "HOT_BUTTON_TRASH_SELL";
        case ResourceSupplierType::TASK_REWARD: return "TASK_REWARD";
        case ResourceSupplierType::CLEAN_SPAWNER_COLLECTING: return "CLEAN_SPAWNER_COLLECTING";
        case ResourceSupplierType::TRASH_BONUS_COLLECTING: return "TRASH_BONUS_COLLECTING";
        case ResourceSupplierType::RESET_DB_COMPENSATION: return "RESET_DB_COMPENSATION";
        case ResourceSupplierType::TUTOR: return "TUTOR";
        case ResourceSupplierType::STORAGE_FULL_BONUS: return "STORAGE_FULL_BONUS";
    }
    return "";
}

}  // namespace game
