/*
 * Drives a piece through its states and decides who may collect it. Initialize builds the three
 * states once and enters the free one; Setup then gives the piece its kind and makes it
 * collectable, and can be repeated for every reuse. Collecting calls are passed to the current
 * state, which can ask for a switch through the action stored in the shared items. Completed
 * switches come back through the state machine's event and are announced as StateChanged.
 */
#include "trash/Trash.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tweens/TweenManager.h"
#include "trash/AwaitingCollectTrashState.h"
#include "trash/AwaitingSetupTrashState.h"
#include "trash/CollectingTrashState.h"
#include "trash/TrashSoundController.h"

#include <algorithm>

namespace game {

Trash::Trash() = default;
Trash::~Trash() = default;

engine::Transform& Trash::Transform() const { return transform(); }

void Trash::Initialize(AudioController* audioController) {
    if (_states.Current()) return;  // the pool hands a piece out many times; it is built once
    _items.Transform = &transform();
    _items.RoutineRunner = this;
    _items.Trash = this;
    _items.Collider = gameObject().GetComponent<engine::Collider>();
    // Lets a state request the next one by kind, without knowing the state machine.
    _items.SwitchStateAction = [this](TrashStateKind kind) { SwitchState(kind); };
    _layers = {CollectingLayer::PLAYER, CollectingLayer::BOT};
    if (auto* sound = gameObject().GetComponent<TrashSoundController>()) sound->Setup(audioController, *this);
    _states.AddState(std::make_unique<AwaitingSetupTrashState>(_items));
    _states.AddState(std::make_unique<AwaitingCollectTrashState>(_items));
    _states.AddState(std::make_unique<CollectingTrashState>(_items));
    // A state that switched on again inside its Enter (a piece without resistance) has already
    // reported the newer state.
    _switched = _states.StateSwitched.Connect([this](std::type_index entered) {
        if (entered == _states.CurrentType()) StateChanged.Invoke(_states.Current());
    });
    _states.Select<AwaitingSetupTrashState>();
    _states.Current()->Enter();
}

void Trash::Setup(const game::TrashModelPair& trashModelPair) {
    // The config and the pair are set before the switch, so StateChanged listeners already see the
    // new kind. Before Initialize there is no current state, and the switch does nothing.
    _items.TrashConfig = trashModelPair.Config;
    _pair = trashModelPair;
    SwitchState(TrashStateKind::AwaitingCollectTrashState);
}

AbstractTrashState* Trash::StateOf(TrashStateKind kind) const {
    for (auto& s : _states.States())
        if (s->Kind() == kind) return s.get();
    return nullptr;
}

void Trash::SwitchState(TrashStateKind kind) {
    AbstractTrashState* next = StateOf(kind);
    // The machine selects by concrete type, hence typeid of the object found. An unregistered kind
    // is ignored.
    if (next && _states.Current()) _states.SwitchState(typeid(*next));
}

void Trash::StartCollecting(ITrashCollector& collector) {
    if (auto* current = _states.Current()) current->StartCollecting(collector);
}

void Trash::InterruptCollecting() {
    if (auto* current = _states.Current()) current->InterruptCollecting();
}

bool Trash::CanCollectByLayer(CollectingLayer layer) const {
    // Both must hold: the general availability flag and the layer's presence in the list.
    return _availableToCollect && std::find(_layers.begin(), _layers.end(), layer) != _layers.end();
}

void Trash::AddCollectingLayer(CollectingLayer layer) {
    // Keeps each layer at most once, so callers may add without checking first.
    if (std::find(_layers.begin(), _layers.end(), layer) == _layers.end()) _layers.push_back(layer);
}

void Trash::RemoveCollectingLayer(CollectingLayer layer) { std::erase(_layers, layer); }

// Stops tweens on this transform, such as the fly-in started by a spawner unit, which could
// otherwise go on moving a piece that is hidden or set up again.
void Trash::OnDisable() { engine::TweenManager::Of(GetWorld()).Kill(&transform()); }

}  // namespace game
