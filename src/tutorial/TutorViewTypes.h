#pragma once
// The identifiers the tutorial's on-screen aids and scene helpers use: UI targets the pointer and
// the cut-out look for, mask shapes, spawnable items, named positions and world triggers.
#include "engine/base/NamedEnum.h"

namespace game {

enum class UiTutorTargetType : int {
    None = 0,
    ControlsFinger = 1,
    StorageBar = 2,
    UpgradesButton = 3,
    UpgradeDialogItem = 4,
    DialogCloseButton = 5,
    FastUpgradeButton = 6,
    UpgradeDialogItemBuyBtn = 7,
    TasksDialogButton = 8,
    AwaitingRewardTaskItem = 9,
};

enum class MaskType : int { None = 0, Circle = 1, RoundedCorners = 2 };

enum class ItemsId : int { None = 0, ControlsFinger = 1, StartTrashBarrels = 2 };

enum class PositionId : int {
    None = 0,
    HudBeforeBlackout = 1,
    HudAfterBlackout = 2,
    StartTrashBarrels = 3,
    FirstTruckSpawn = 4,
    FirstTruckBotSpawn = 5,
};

enum class TutorWorldTriggerId : int { None = 0, CanyonStartPoint = 1, CanyonExitPoint = 2, CanyonFirstTrashArea = 3 };

}  // namespace game
