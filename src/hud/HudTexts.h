#pragma once
// HudTexts: the player-facing texts behind the keys the HUD and the world views show (the game
// has one language; an unknown key is shown as itself, so a missing text is visible, not blank).
#include <string>

namespace game {

class HudTexts final {
public:
    static std::string Get(const std::string& key);
};

}  // namespace game
