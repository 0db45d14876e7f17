#pragma once
// TrashEventArgs: the records a trash raises while it is being collected.
#include "trash/TrashConfig.h"

namespace game {

class Trash;
class ITrashCollector;

// Why a collection ended (nested in Trash as Trash::ReasonStoppingCollecting).
enum class ReasonStoppingCollecting : int {
    COLLECTING_COMPLETED = 0,
    COLLECTING_INTERRUPTED = 1,
};

struct TrashCollectingStartedEventArgs {
    const game::TrashConfig* TrashConfig = nullptr;
    ITrashCollector* Collector = nullptr;
};

struct TrashCollectingEventArgs {
    float MaxTrashResistance = 0;
    float RemainingTrashResistance = 0;  // may end below zero
    ITrashCollector* Collector = nullptr;
};

struct CollectedAndAwaitingStopEventArgs {
    const game::TrashConfig* TrashConfig = nullptr;
    ITrashCollector* Collector = nullptr;
    game::Trash* Trash = nullptr;
};

struct TrashCollectingStoppedEventArgs {
    ReasonStoppingCollecting Reason = ReasonStoppingCollecting::COLLECTING_INTERRUPTED;
    game::Trash* Trash = nullptr;
    const game::TrashConfig* TrashConfig = nullptr;
    ITrashCollector* Collector = nullptr;
};

}  // namespace game
