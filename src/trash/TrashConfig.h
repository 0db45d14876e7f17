#pragma once
// TrashConfig: the authored description of one kind of trash: worth, resistance, volume, grants.
#include "economy/GameResourcesType.h"
#include "trash/TrashType.h"

#include <cstdint>
#include <string>

namespace game {

struct TrashConfig {
    std::string Name;  // asset identifier, e.g. "trash_bag"
    TrashType Type = TrashType::NONE;
    std::int64_t Experience = 0;     // granted when the piece enters a storage
    double BaseCost = 0;             // money for one piece when sold
    float CollectionResistance = 0;  // points a collector wears down
    std::int64_t OccupiedVolumeOfStorage = 0;
    GameResourcesType ContainedResourceType = GameResourcesType::NONE;  // paid on entry
    std::int64_t ResourceAmount = 0;

    // The text that names this config in saved storage content (its unique asset identifier).
    std::string ToText() const { return Name; }
};

}  // namespace game
