#pragma once
// AwaitingCollectTrashState: visible and waiting for a collector to start on it.
#include "trash/AbstractTrashState.h"
#include "trash/TrashItems.h"

namespace game {

class AwaitingCollectTrashState final : public AbstractTrashState {
public:
    using AbstractTrashState::AbstractTrashState;
    TrashStateKind Kind() const override { return TrashStateKind::AwaitingCollectTrashState; }
    void StartCollecting(ITrashCollector& collector) override {
        _items.CurrentCollector = &collector;
        _items.SwitchStateAction(TrashStateKind::CollectingTrashState);
    }
};

}  // namespace game
