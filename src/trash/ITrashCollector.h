#pragma once
// ITrashCollector: what trash, storages, bots and views rely on of a collector.
#include "engine/base/Event.h"
#include "trash/ITrashStorage.h"
#include "trash/TrashEventArgs.h"

namespace game {

class TrashCollectorAgent;

class ITrashCollector {
public:
    virtual ~ITrashCollector() = default;

    engine::Event<Trash*> CollectingStarted;
    engine::Event<TrashCollectingStoppedEventArgs> CollectingStopped;
    engine::Event<CollectedAndAwaitingStopEventArgs> CollectedAndAwaitingStop;

    virtual float CollectingPerSecond() const = 0;
    virtual float CollectingTime() const = 0;
    virtual TrashCollectorAgent* CurrentAgent() const = 0;
    virtual ITrashStorage& Storage() = 0;
    virtual void ForceCollectTrash(Trash& trash) = 0;
};

}  // namespace game
