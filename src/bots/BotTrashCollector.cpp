#include "bots/BotTrashCollector.h"

namespace game {

BotTrashCollector::BotTrashCollector(ITrashStorage& storage, float collectingSpeed)
    : TrashCollector(storage), _collectingSpeed(collectingSpeed > 0 ? collectingSpeed : 1.0f) {
    SetMaxCountOfParallelCollecting(1);
    // Resistance worn at resistance / time per second: every item lasts the same time.
    _starting = CollectingStarting.Connect([this](Trash* trash) {
        if (trash && trash->TrashConfig()) SetCollectingSpeed(trash->TrashConfig()->CollectionResistance / _collectingSpeed);
    });
}

}  // namespace game
