#include "autoplay/AutoplayDecision.h"

namespace game {

AutoplayAction DecideAutoplay(const AutoplaySight& sight) {
    if (!sight.TruckReady) return AutoplayAction::Release;
    // A load in the truck goes home first; only an empty truck explores.
    if (sight.PiecesCount == 0 && sight.ExploreTarget) return AutoplayAction::Explore;
    if (sight.ChosenTrash) {
        engine::Vec3 d = *sight.ChosenTrash - sight.TruckPosition;
        d.y = 0;
        return glm::length(d) < sight.CollectRadius * sight.ReachFraction ? AutoplayAction::Hold : AutoplayAction::DriveToTrash;
    }
    return sight.PiecesCount > 0 ? AutoplayAction::DriveToExchanger : AutoplayAction::Hold;
}

}  // namespace game
