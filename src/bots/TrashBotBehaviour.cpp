/*
 * Ties a trash bot's four states to the events that drive them. Setup and Awake fill one shared
 * record that the states hold by reference. While the component is enabled, trash and radius
 * events write flags into it for the follow state to poll, and a finished collection forces the
 * death state. The trash has to be known by the end of Awake, since the states dereference it on
 * entry.
 */
#include "bots/TrashBotBehaviour.h"

#include "bots/TrashBotStates.h"
#include "core/utils/ColliderEventsHandler.h"
#include "engine/scene/GameObject.h"
#include "trash/Trash.h"

namespace game {

// CommonFields is only declared in the header, and unique_ptr needs the full type to create and
// delete it, so both bodies stand here.
TrashBotBehaviour::TrashBotBehaviour() : _commonFields(std::make_unique<TrashBotBehaviourState::CommonFields>()) {}
TrashBotBehaviour::~TrashBotBehaviour() = default;

void TrashBotBehaviour::Setup(Trash& trash, engine::Animator* animator, const TrashBotConfig& config, std::string attackClip,
                              ColliderEventsHandler* radius) {
    auto& f = *_commonFields;
    f.Trash = &trash;
    f.Animator = animator;
    f.Config = config;
    f.AttackClip = std::move(attackClip);
    f.Radius = radius;
}

void TrashBotBehaviour::Awake() {
    auto& f = *_commonFields;
    f.StateSwitcher = this;
    if (!f.Trash) f.Trash = gameObject().GetComponent<Trash>();
    _states.AddState(std::make_unique<HiddenBotState>(f));
    _states.AddState(std::make_unique<IdleBotState>(f));
    _states.AddState(std::make_unique<FollowTruckBotState>(f));
    _states.AddState(std::make_unique<DeathBotState>(f));
}

void TrashBotBehaviour::OnEnable() {
    // Connects before the state is entered, so the IsCollecting handler is registered ahead of the
    // idle state's handler for the same event.
    Listen();
    if (!_states.Current()) _states.Select<HiddenBotState>();
    // Shown again (or for the first time): the state starts over, its routines were stopped.
    _states.Current()->Enter();
}

void TrashBotBehaviour::OnDisable() {
    StopListening();
    // A switch still pending must not enter its next state on a disabled bot; the null callback
    // below makes Exit clean up only.
    _states.CancelPendingSwitch();
    if (auto* current = _states.Current()) current->Exit(nullptr);
    auto& f = *_commonFields;
    f.IsPlayerInRadius = false;  // its volume goes quiet while it is away
}

void TrashBotBehaviour::Listen() {
    auto& f = *_commonFields;
    if (!f.Trash) return;
    _connections.push_back(
        f.Trash->CollectingStarted.Connect([&f](const TrashCollectingStartedEventArgs&) { f.IsCollecting = true; }));
    _connections.push_back(
        f.Trash->CollectingStopped.Connect([&f](const TrashCollectingStoppedEventArgs&) { f.IsCollecting = false; }));
    _connections.push_back(f.Trash->CollectedAndAwaitingStop.Connect(
        [this](const CollectedAndAwaitingStopEventArgs&) { SwitchState<DeathBotState>(); }));
    // Without a radius the player flag stays false, and only a running collection keeps a chase
    // going.
    if (f.Radius) {
        _connections.push_back(f.Radius->TriggerEntered.Connect([&f](engine::Collider&) { f.IsPlayerInRadius = true; }));
        _connections.push_back(f.Radius->TriggerExited.Connect([&f](engine::Collider&) { f.IsPlayerInRadius = false; }));
    }
}

void TrashBotBehaviour::StopListening() { _connections.clear(); }

void TrashBotBehaviour::SwitchState(std::type_index type) {
    // Before the first OnEnable no state is selected, and requests are dropped.
    if (_states.Current()) _states.SwitchState(type);
}

std::type_index TrashBotBehaviour::CurrentState() const { return _states.CurrentType(); }

Zorbel* TrashBotBehaviour::TargetTruck() const { return _commonFields->TargetTruck; }
bool TrashBotBehaviour::NeedToFollow() const { return _commonFields->NeedToFollow(); }
bool TrashBotBehaviour::IsPlayerInRadius() const { return _commonFields->IsPlayerInRadius; }
bool TrashBotBehaviour::IsCollecting() const { return _commonFields->IsCollecting; }
bool TrashBotBehaviour::HasDefaultPosition() const { return _commonFields->IsDefaultPositionSetup; }
engine::Vec3 TrashBotBehaviour::DefaultPosition() const { return _commonFields->DefaultPosition; }
int TrashBotBehaviour::Hits() const { return _commonFields->Hits; }

}  // namespace game
