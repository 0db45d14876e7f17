#pragma once
// TransferAnimationObjectType: what a world transfer flight shows.
namespace game {

enum class TransferAnimationObjectType : int {
    NONE = 0,
    COIN = 1,
    TRASH = 2,
};

}  // namespace game
