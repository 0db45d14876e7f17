#pragma once
// AutoplayDecision: the decision both autoplay drivers make every frame, on what they see of the
// truck: a wrecked or missing truck lets go of the stick; an empty truck may first explore; a
// chosen piece is driven to, and waited for once it is within reach of the collector; a load goes
// home to the exchanger; otherwise the truck waits. The drivers differ only in how they choose the
// piece and the place to explore, how they drive there, and how close "within reach" is.
#include "engine/base/Math.h"

#include <optional>

namespace game {

struct AutoplaySight {
    bool TruckReady = false;  // a truck that is neither missing nor wrecked
    engine::Vec3 TruckPosition{};
    int PiecesCount = 0;                        // pieces in the storage
    std::optional<engine::Vec3> ExploreTarget;  // a place to see while the truck is empty
    std::optional<engine::Vec3> ChosenTrash;    // the piece to collect next
    float CollectRadius = 0;
    float ReachFraction = 1;  // within CollectRadius x this the truck holds still for the piece
};

enum class AutoplayAction {
    Release,           // let go of the stick
    Hold,              // stick held at rest
    Explore,           // drive to ExploreTarget
    DriveToTrash,      // drive to ChosenTrash, slowing near it
    DriveToExchanger,  // take the load home
};

AutoplayAction DecideAutoplay(const AutoplaySight& sight);

}  // namespace game
