#pragma once
// BotTrashCollector: a bot's collector: one item at a time, every item taking the same fixed time
// whatever its resistance.
#include "truck/TrashCollector.h"

namespace game {

class BotTrashCollector final : public TrashCollector {
public:
    // collectingSpeed: seconds per item.
    BotTrashCollector(ITrashStorage& storage, float collectingSpeed);

    float CollectingSpeed() const { return _collectingSpeed; }

private:
    engine::ScopedConnection _starting;
    float _collectingSpeed;
};

}  // namespace game
