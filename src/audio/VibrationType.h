#pragma once
// VibrationType: the pulse kinds the game asks for; the haptics platform's own list, so a kind
// reaches the device unchanged.
#include "platform/IHaptics.h"

namespace game {

using VibrationType = platform::HapticKind;

}  // namespace game
