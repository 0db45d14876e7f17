#pragma once
// ContentReader: the engine's strict reader of authored JSON, under the game's names.
#include "engine/assets/ContentReader.h"

namespace game {

using engine::ContentError;
using engine::ContentNode;
using engine::ContentReader;

}  // namespace game
