/*
 * Runs one collection of a trash piece from start to finish. Enter fixes the rate and starts a
 * routine that lowers the remaining resistance each frame, then reports the piece as collected,
 * waits an optional delay and hands over to the setup state. An interruption sends the piece back
 * to awaiting collection, but only until the resistance is used up. CurrentCollector must be set
 * before Enter, as AwaitingCollectTrashState does.
 */
#include "trash/CollectingTrashState.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "trash/ITrashCollector.h"
#include "trash/Trash.h"

namespace game {

void CollectingTrashState::Enter() {
    _collected = false;
    ITrashCollector& collector = *_items.CurrentCollector;
    // A collecting time gives every piece the same duration whatever its resistance.
    _rate = collector.CollectingTime() > 0 ? _items.TrashConfig->CollectionResistance / collector.CollectingTime()
                                           : collector.CollectingPerSecond();
    _items.Trash->CollectingStarted.Invoke({_items.TrashConfig, &collector});
    _routine = _items.RoutineRunner->StartRoutine(CollectRoutine());
}

void CollectingTrashState::Exit(const std::function<void()>& onComplete) {
    StopRoutine();
    onComplete();
}

void CollectingTrashState::StopRoutine() { _items.RoutineRunner->StopRoutine(_routine); }

void CollectingTrashState::InterruptCollecting() {
    if (_collected) return;  // past its resistance: it completes on its own
    StopRoutine();
    Trash& trash = *_items.Trash;
    // Reported before the switch, while CurrentCollector still belongs to this collection; a
    // completed collection reports after it.
    trash.CollectingStopped.Invoke(
        {ReasonStoppingCollecting::COLLECTING_INTERRUPTED, &trash, _items.TrashConfig, _items.CurrentCollector});
    _items.SwitchStateAction(TrashStateKind::AwaitingCollectTrashState);
}

engine::Routine CollectingTrashState::CollectRoutine() {
    // Copies: the items may be reused by the next collection once this one switches state.
    ITrashCollector* collector = _items.CurrentCollector;
    const TrashConfig* config = _items.TrashConfig;
    Trash& trash = *_items.Trash;
    const float max = config->CollectionResistance;
    float remaining = max;
    // Waits a frame first, so the time of the frame that started the collection is not counted.
    if (remaining > 0) co_await engine::NextFrame{};
    while (remaining > 0) {
        remaining -= _rate * trash.GetTime().deltaTime;
        // The last report can be below zero: 1 left minus a step of 2.5 gives -1.5. Listeners that
        // draw progress have to clamp it.
        trash.CollectingInProcess.Invoke({max, remaining, collector});
        if (remaining > 0) co_await engine::NextFrame{};
    }
    // From here until the delay ends InterruptCollecting does nothing, so a collector that leaves
    // cannot undo a finished piece.
    _collected = true;
    trash.CollectedAndAwaitingStop.Invoke({config, collector, &trash});
    if (_items.StoppedEventSendingDelay > 0) co_await engine::WaitForSeconds(_items.StoppedEventSendingDelay);
    _collected = false;
    if (_items.Collider) _items.Collider->SetTrigger(true);
    // Saved before the switch, after which the piece may be set up again elsewhere.
    _items.PositionBeforeLastCollect = _items.Transform->Position();
    _items.SwitchStateAction(TrashStateKind::AwaitingSetupTrashState);
    trash.CollectingStopped.Invoke({ReasonStoppingCollecting::COLLECTING_COMPLETED, &trash, config, collector});
}

}  // namespace game
