#pragma once
// ITrashStorage: what a collector needs of the hold it fills (player's storage, bots' storages).
#include "engine/base/Event.h"
#include "trash/TrashContent.h"
#include "trash/TrashEventArgs.h"
#include "trash/TrashStorageEventArgs.h"

#include <cstdint>

namespace game {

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
