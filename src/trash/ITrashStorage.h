#pragma once
// ITrashStorage: what a collector needs of the hold it fills (player's storage, bots' storages).
#include "engine/base/Event.h"
#include "trash/TrashEventArgs.h"
#include "trash/TrashStorageEventArgs.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace game {

// Pieces held per kind, in the order the kinds first entered.
using TrashContent = std::vector<std::pair<const TrashConfig*, int>>;

// Money the content is worth: sum of BaseCost x count.
inline double ContentCost(const TrashContent& content) {
    double sum = 0;
    for (auto& [config, count] : content) sum += config->BaseCost * count;
    return sum;
}
inline std::int64_t ContentVolume(const TrashContent& content) {
    std::int64_t sum = 0;
    for (auto& [config, count] : content) sum += config->OccupiedVolumeOfStorage * count;
    return sum;
}
inline int ContentCount(const TrashContent& content) {
    int sum = 0;
    for (auto& entry : content) sum += entry.second;
    return sum;
}

class ITrashStorage {
public:
    virtual ~ITrashStorage() = default;
    // Raised after a piece entered the storage (the spawners' unlock conditions listen to it).
    engine::Event<TrashStorageReplenishedEventArgs> Replenished;

    virtual std::int64_t FreeVolume() const = 0;
    virtual TrashContent Unload(UnloadReason reason) = 0;
    virtual bool TryAddTrash(const TrashCollectingStoppedEventArgs& e) = 0;
    virtual void ForceAddTrash(const TrashCollectingStoppedEventArgs& e) = 0;
};

}  // namespace game
