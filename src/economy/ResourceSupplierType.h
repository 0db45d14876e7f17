#pragma once
// ResourceSupplierType: who granted a resource; names reach analytics.
#include <string_view>
#include "engine/base/NamedEnum.h"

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
    // A resource found inside a collected piece (a golden piece): paid on entry, not a sale.
    TRASH_CONTAINED_RESOURCE = 11,
};

inline std::string_view ToString(ResourceSupplierType t) { return engine::EnumName(t); }

}  // namespace game
