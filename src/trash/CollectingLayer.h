#pragma once
// CollectingLayer: which kind of collector (player or bots) may take a trash.
namespace game {

enum class CollectingLayer : int {
    PLAYER = 0,
    BOT = 1,
};

}  // namespace game
