/*
 * Runs one trash bot as a state machine. Events from the trash and the radius volume write flags
 * into a single CommonFields object, which the states receive by reference and share. Setup fills
 * that object, Awake builds the states, and OnEnable connects the events and enters the current
 * state, so they must run in that order.
 */
#include "bots/TrashBotBehaviour.h"

#include "bots/TrashBotStates.h"
#include "core/utils/ColliderEventsHandler.h"
#include "engine/scene/GameObject.h"
#include "trash/Trash.h"

namespace game {

// The shared fields exist from construction on, so Setup can fill them before Awake.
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
    // The first entry is the starting state, since OnEnable takes the front of the list.
    _states.emplace_back(typeid(HiddenBotState), std::make_unique<HiddenBotState>(f));
    _states.emplace_back(typeid(IdleBotState), std::make_unique<IdleBotState>(f));
    _states.emplace_back(typeid(FollowTruckBotState), std::make_unique<FollowTruckBotState>(f));
    _states.emplace_back(typeid(DeathBotState), std::make_unique<DeathBotState>(f));
}

void TrashBotBehaviour::OnEnable() {
    Listen();
    if (!_currentState) _currentState = _states.front().second.get();
    // Shown again (or for the first time): the state starts over, its routines were stopped.
    _currentState->Enter();
}

void TrashBotBehaviour::OnDisable() {
    StopListening();
    // No continuation is passed, so the current state stays selected and OnEnable enters it again.
    if (_currentState) _currentState->Exit(nullptr);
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
    // Death starts when the trash reports itself collected, while the collection has yet to stop.
    _connections.push_back(f.Trash->CollectedAndAwaitingStop.Connect(
        [this](const CollectedAndAwaitingStopEventArgs&) { SwitchState<DeathBotState>(); }));
    if (f.Radius) {
        _connections.push_back(f.Radius->TriggerEntered.Connect([&f](engine::Collider&) { f.IsPlayerInRadius = true; }));
        _connections.push_back(f.Radius->TriggerExited.Connect([&f](engine::Collider&) { f.IsPlayerInRadius = false; }));
    }
}

void TrashBotBehaviour::StopListening() { _connections.clear(); }

void TrashBotBehaviour::SwitchState(std::type_index type) {
    TrashBotBehaviourState* next = nullptr;
    for (auto& [t, s] : _states)
        if (t == type) next = s.get();
    if (!next || !_currentState) return;
    // The change finishes only when the old state calls back, which lets it wind down first. Until
    // then CurrentState still reports the old one. A type that is not in the list, or a call
    // before the first enable, changes nothing.
    _currentState->Exit([this, next] {
        _currentState = next;
        next->Enter();
    });
}

std::type_index TrashBotBehaviour::CurrentState() const {
    for (auto& [t, s] : _states)
        if (s.get() == _currentState) return t;
    // Reached before the first enable, when no state has been chosen.
    return typeid(void);
}

Zorbel* TrashBotBehaviour::TargetTruck() const { return _commonFields->TargetTruck; }
bool TrashBotBehaviour::NeedToFollow() const { return _commonFields->NeedToFollow(); }
bool TrashBotBehaviour::IsPlayerInRadius() const { return _commonFields->IsPlayerInRadius; }
bool TrashBotBehaviour::IsCollecting() const { return _commonFields->IsCollecting; }
bool TrashBotBehaviour::HasDefaultPosition() const { return _commonFields->IsDefaultPositionSetup; }
engine::Vec3 TrashBotBehaviour::DefaultPosition() const { return _commonFields->DefaultPosition; }
int TrashBotBehaviour::Hits() const { return _commonFields->Hits; }

}  // namespace game
