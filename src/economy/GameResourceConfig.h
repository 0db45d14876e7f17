#pragma once
// GameResourceConfig: a resource as authored content: its icon and its type.
#include "economy/GameResourcesType.h"

#include <string>

namespace game {

struct GameResourceConfig {
    std::string Sprite;  // asset identifier of the icon
    GameResourcesType Type = GameResourcesType::NONE;
};

}  // namespace game
