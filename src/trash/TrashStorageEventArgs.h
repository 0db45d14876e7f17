#pragma once
// TrashStorageEventArgs: the records the storage raises when it fills, empties or resizes.
#include "trash/TrashConfig.h"

#include <cstdint>

namespace game {

// Why a storage was emptied (nested in TrashStorage as TrashStorage::UnloadReason).
enum class UnloadReason : int {
    SELLING = 0,
    DEATH = 1,
};

struct TrashStorageInfoEventArgs {
    std::int64_t TotalStorageVolume = 0;
    std::int64_t OccupiedStorageVolume = 0;
    double TotalStorageContentCost = 0;
};

struct TrashStorageReplenishedEventArgs : TrashStorageInfoEventArgs {
    const game::TrashConfig* TrashConfig = nullptr;  // the kind just added
    std::int64_t TotalCollectedAmount = 0;           // lifetime count of that kind after the addition
};

struct TrashStorageUnloadedEventArgs {
    std::int64_t TotalStorageVolume = 0;
    std::int64_t UnloadedVolume = 0;
    double UnloadedTrashCost = 0;
    game::UnloadReason UnloadReason = game::UnloadReason::SELLING;
};

}  // namespace game
