#pragma once
// DialogType: every dialog of the game; the numbers are stored in the authored dialog table.
#include <cstdint>
#include <string>

namespace game {

enum class DialogType : std::int32_t {
    NONE = 0,
    TRUCK_UPGRADE = 1,
    PREM_SHOP = 2,
    RATE_ME = 3,
    SETTINGS = 4,
    TASKS = 6,
    NEW_TRUCK = 7,
    LEVEL_UP = 8,
    RESET_PROGRESS_DIALOG = 9,
    GET_BOOST_DIALOG = 20,
    COLLECTING_BONUS_REWARD_DIALOG = 21,
    // The desktop's menus.
    PAUSE_MENU = 30,
    CONTROLS = 31,
    DISPLAY_SETTINGS = 32
};

// The member's name ("TRUCK_UPGRADE"); the number as text for a value outside the enum.
std::string DialogTypeName(DialogType type);
// False for a name that is not a member.
bool TryParseDialogType(const std::string& name, DialogType& out);

}  // namespace game
