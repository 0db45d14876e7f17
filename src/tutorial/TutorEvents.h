#pragma once
// Game events of the tutorial, raised on GameEvents (core/utils/GameEvents.h).

namespace game {

// The moments of the tutorial that are reported, in the order a player meets them.
enum class TutorMilestone {
    ControlStart,
    TrashCollectStart,
    TrashCollectComplete,
    TrashSellStart,
    TrashSellComplete,
    UpgradeStart,
    UpgradeStoreOpen,
    UpgradeSkill,
    UpgradeStoreClose,
    UpgradeQuick,
    UpgradeComplete,
};

struct TutorMilestoneReached {
    TutorMilestone Milestone = TutorMilestone::ControlStart;
};

}  // namespace game
