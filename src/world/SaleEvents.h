#pragma once
// Game events of the sales, raised on GameEvents (core/utils/GameEvents.h).

namespace game {

// The player's truck sold its load at an exchanger and was paid Money (before the selling
// boosts) for Pieces pieces. Raised after the payment and the exchanger's own TrashSold.
struct PlayerTrashSold {
    int Pieces = 0;
    double Money = 0;
};

}  // namespace game
