/*
 * Turns text keys into display strings through a table built on first use, giving back a key it
 * does not hold unchanged.
 */
#include "hud/HudTexts.h"

#include <unordered_map>

namespace game {

std::string HudTexts::Get(const std::string& key) {
    static const std::unordered_map<std::string, std::string> kTexts = {
        {"STORAGE_IS_FULL", "FULL"},
        {"TASK_TUTOR_COLLECT_1_TRASH", "Collect"},
        {"TASK_GET_LEVEL", "Reach level"},
        {"LEVEL_UP", "LEVEL UP!"},
    };
    auto it = kTexts.find(key);
    return it == kTexts.end() ? key : it->second;
}

}  // namespace game
