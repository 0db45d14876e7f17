#pragma once
// CharacterId: the characters who speak to the player (quest givers and tutorial guides).
#include <optional>
#include <string_view>

namespace game {

enum class CharacterId : int {
    None = 0,
    OldMan = 1,
    ManWithBeard = 2,
    Prospector = 3,
    BigFoot = 4,
    Seller = 5,
    Surfer = 6,
    Lumberman = 7,
};

std::string_view ToString(CharacterId id);
std::optional<CharacterId> ParseCharacterId(std::string_view name);

}  // namespace game
