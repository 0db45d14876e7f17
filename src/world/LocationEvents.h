#pragma once
// Game events of the locations, raised on GameEvents (core/utils/GameEvents.h).
#include "trash/SpawnerType.h"
#include "world/LocationType.h"

namespace game {

// A location became open to the player (its level was reached before its first visit).
struct LocationOpened {
    LocationType Location = LocationType::NONE;
};

// A spawner of a location opened one of its units; Level counts from 1.
struct SpawnerOpened {
    LocationType Location = LocationType::NONE;
    SpawnerType Spawner = SpawnerType::NONE;
    int Level = 0;
};

}  // namespace game
