#include "uikit/DialogType.h"

#include <array>
#include <utility>

namespace game {

namespace {
constexpr std::array<std::pair<DialogType, const char*>, 11> kNames = {{
    {DialogType::NONE, "NONE"},
    {DialogType::TRUCK_UPGRADE, "TRUCK_UPGRADE"},
    {DialogType::PREM_SHOP, "PREM_SHOP"},
    {DialogType::RATE_ME, "RATE_ME"},
    {DialogType::SETTINGS, "SETTINGS"},
    {DialogType::TASKS, "TASKS"},
    {DialogType::NEW_TRUCK, "NEW_TRUCK"},
    {DialogType::LEVEL_UP, "LEVEL_UP"},
    {DialogType::RESET_PROGRESS_DIALOG, "RESET_PROGRESS_DIALOG"},
    {DialogType::GET_BOOST_DIALOG, "GET_BOOST_DIALOG"},
    {DialogType::COLLECTING_BONUS_REWARD_DIALOG, "COLLECTING_BONUS_REWARD_DIALOG"},
}};
}  // namespace

std::string DialogTypeName(DialogType type) {
    for (const auto& [t, n] : kNames)
        if (t == type) return n;
    return std::to_string(static_cast<int>(type));
}

bool TryParseDialogType(const std::string& name, DialogType& out) {
    for (const auto& [t, n] : kNames)
        if (name == n) {
            out = t;
            return true;
        }
    return false;
}

}  // namespace game
