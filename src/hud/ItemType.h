#pragma once
// ItemType: the HUD items the tutorial and the debug panel fade in and out.
#include <cstdint>

namespace game {

enum class ItemType : std::int32_t {
    None = 0,
    ExperienceBar = 1,
    HealthBar = 2,
    MoneyCounter = 3,
    GoldCounter = 4,
    SettingsButton = 5,
    TaskBoard = 6,
    PremshopButton = 7,
    StorageIndicator = 8,
    TruckUpgradeButton = 9,
    FastTruckUpgradeButton = 10,
    BoostsPanel = 11,
    TaskOpenButton = 12,
};

// False for a name that is not a member.
bool TryParseItemType(const char* name, ItemType& out);
// The member's name ("MoneyCounter"); "None" for a value outside the enum.
const char* ItemTypeName(ItemType type);

}  // namespace game
