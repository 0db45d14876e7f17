#pragma once
// CollectingTrashState: wears the piece's resistance down frame by frame at the collector's rate.
#include "engine/time/Routine.h"
#include "trash/AbstractTrashState.h"
#include "trash/TrashItems.h"

namespace game {

class CollectingTrashState final : public AbstractTrashState {
public:
    using AbstractTrashState::AbstractTrashState;
    TrashStateKind Kind() const override { return TrashStateKind::CollectingTrashState; }
    void Enter() override;
    void Exit(const std::function<void()>& onComplete) override;
    void InterruptCollecting() override;

    // Resistance points per second of the running collection.
    float Rate() const { return _rate; }

private:
    engine::Routine CollectRoutine();
    void StopRoutine();

    engine::RoutineHandle _routine;
    float _rate = 0;
    bool _collected = false;  // past its resistance, waiting to report the stop
};

}  // namespace game
