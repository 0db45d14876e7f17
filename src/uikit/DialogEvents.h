#pragma once
// Game events of the dialogs, raised on GameEvents (core/utils/GameEvents.h).
#include "uikit/DialogType.h"

namespace game {

// A dialog whose showing is counted was set up to show (the settings, the upgrades, the tasks,
// the shop, the progress reset).
struct DialogShown {
    DialogType Dialog = DialogType::NONE;
};

}  // namespace game
