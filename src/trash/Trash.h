/*
 * Describes a reusable piece whose behaviour lies in state objects, while this class holds what
 * they share and what others ask about it. Initialize must come first, then Setup for each round;
 * collectors start and interrupt collecting, and listeners follow the progress through the events.
 * Layers and the availability flag are kept apart from the state and are not reset by Setup, so
 * whoever reuses a piece has to set them as needed.
 */
#pragma once
// Trash: one collectable piece in the world: its kind, its state and the events of its collection.
// A collected piece is never destroyed; it hides and waits to be set up again.
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/StateMachine.h"
#include "trash/AbstractTrashState.h"
#include "trash/CollectingLayer.h"
#include "trash/TrashEventArgs.h"
#include "trash/TrashItems.h"
#include "trash/TrashModelPair.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace game {

class AudioController;

class Trash final : public engine::Component {
public:
    using ReasonStoppingCollecting = game::ReasonStoppingCollecting;
    using Items = TrashItems;

    Trash();
    ~Trash() override;

    engine::Event<TrashCollectingStartedEventArgs> CollectingStarted;
    engine::Event<TrashCollectingStoppedEventArgs> CollectingStopped;
    engine::Event<TrashCollectingEventArgs> CollectingInProcess;
    engine::Event<CollectedAndAwaitingStopEventArgs> CollectedAndAwaitingStop;
    engine::Event<AbstractTrashState*> StateChanged;

    // Once, when the object is created: fills the shared items and enters the free state.
    void Initialize(AudioController* audioController);
    // Tells a free piece from one that was never initialised, which CurrentState reports alike.
    bool IsInitialized() const { return _states.Current() != nullptr; }
    void Setup(const game::TrashModelPair& trashModelPair);
    void SwitchState(TrashStateKind kind);
    void StartCollecting(ITrashCollector& collector);
    void InterruptCollecting();

    // Overrides the layers: while false, CanCollectByLayer refuses every layer, and the list
    // itself stays unchanged.
    void SetAvailabilityToCollect(bool available) { _availableToCollect = available; }
    bool CanCollectByLayer(CollectingLayer layer) const;
    void AddCollectingLayer(CollectingLayer layer);
    void RemoveCollectingLayer(CollectingLayer layer);

    TrashStateKind CurrentState() const {
        const AbstractTrashState* current = _states.Current();
        // Without a current state the piece counts as free, so callers need no null check.
        return current ? current->Kind() : TrashStateKind::AwaitingSetupTrashState;
    }
    engine::Transform& Transform() const;
    const game::TrashConfig* TrashConfig() const { return _items.TrashConfig; }
    engine::Vec3 PositionBeforeLastCollect() const { return _items.PositionBeforeLastCollect; }
    // Falls back to the piece's own transform until a target is set, and again after
    // SetScannerTarget(nullptr).
    engine::Transform& ScannerTarget() const { return _scannerTarget ? *_scannerTarget : Transform(); }
    void SetScannerTarget(engine::Transform* target) { _scannerTarget = target; }
    const std::string& Icon() const { return _icon; }
    void SetIcon(std::string icon) { _icon = std::move(icon); }
    const game::TrashModelPair& TrashModelPair() const { return _pair; }
    Items& CommonItems() { return _items; }

    void OnDisable() override;

private:
    AbstractTrashState* StateOf(TrashStateKind kind) const;

    // Declared before _states and so destroyed after it, which keeps the items alive as long as
    // the states built from them.
    Items _items;
    engine::StateMachine<AbstractTrashState> _states;
    // Destroyed before _states, whose event it is connected to; the handler captures this.
    engine::ScopedConnection _switched;
    std::vector<CollectingLayer> _layers{CollectingLayer::PLAYER, CollectingLayer::BOT};
    bool _availableToCollect = true;
    // A copy of the pair from the latest Setup, so the caller's pair object need not stay alive.
    game::TrashModelPair _pair;
    // Not owned; whoever sets it must clear it before the target goes away.
    engine::Transform* _scannerTarget = nullptr;
    std::string _icon;
};

}  // namespace game
