#pragma once
// CompositeSpawnerData: the authored production plan of a composite spawner: one entry per unit.
#include "core/utils/ContentReader.h"
#include "trash/AccessCondition.h"
#include "trash/SpawnerType.h"
#include "trash/TrashModelPair.h"

#include <vector>

namespace game {

class TrashCatalog;

struct SpawnerUnitData {
    const game::TrashModelPair* TrashModelPair = nullptr;
    std::int32_t MaxObjectsAmount = 0;
    float SpawnDelay = 0.0f;      // seconds per new piece
    bool EmptyByDefault = false;  // nothing produced until unlocked
    bool HasTimer = false;        // shows a timer pop-up
    std::vector<AccessCondition> Conditions;

    // True when every condition is met (also for none).
    bool IsAllConditionsMet(IPlayerTrashStorage& trashStorage, IExperienceService& expService) const;
};

struct CompositeSpawnerData {
    SpawnerType Type = SpawnerType::NONE;
    std::vector<SpawnerUnitData> Units;

    // Reads {"type": "BEACH_2", "units": [{"pair", "maxObjects", "spawnDelay", "emptyByDefault",
    // "hasTimer", "conditions": [{"type": "GetLevel"|"CollectTrash", "pair"?, "amount"}]}]},
    // recording every problem on the reader.
    static CompositeSpawnerData Read(const ContentNode& node, const TrashCatalog& catalog);
};

}  // namespace game
