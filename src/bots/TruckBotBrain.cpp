#include "bots/TruckBotBrain.h"

#include "bots/BotBrainCollectingState.h"
#include "bots/BotBrainDeathState.h"
#include "bots/BotBrainFindTrashState.h"
#include "bots/BotBrainFullStorageState.h"
#include "bots/BotBrainGoToTrashState.h"
#include "bots/BotBrainManualControlState.h"
#include "bots/BotClaimedUnits.h"
#include "bots/BotHealth.h"
#include "engine/physics/NavMeshAgent.h"

namespace game {

TruckBotBrain::TruckBotBrain(const Parts& p) {
    _buffer.LocationController = p.LocationController;
    _buffer.NavMeshAgent = p.NavMeshAgent;
    _buffer.Storage = p.Storage;
    _buffer.Collector = p.Collector;
    _buffer.RoutineRunner = p.RoutineRunner;
    _buffer.StateSwitcher = this;
    _buffer.MovementCoreAgent = p.MovementCoreAgent;
    _buffer.DefaultPosition = p.DefaultPosition;
    _buffer.PlayerInstanceController = p.PlayerInstanceController;
    _buffer.Health = p.Health;
    _buffer.ExplosionEffect = p.ExplosionEffect;
    _buffer.RespawnDelay = p.RespawnDelay;
    _buffer.BotModel = p.BotModel;
    _buffer.OnBotDie = [this] { BotDie.Invoke(); };
    _buffer.ClaimedUnits = p.ClaimedUnits;
    _states.AddState(std::make_unique<BotBrainCollectingState>(_buffer));
    _states.AddState(std::make_unique<BotBrainFindTrashState>(_buffer));
    _states.AddState(std::make_unique<BotBrainFullStorageState>(_buffer));
    _states.AddState(std::make_unique<BotBrainGoToTrashState>(_buffer));
    _states.AddState(std::make_unique<BotBrainManualControlState>(_buffer));
    _states.AddState(std::make_unique<BotBrainDeathState>(_buffer));
    _states.Select<BotBrainFindTrashState>();
    // A state that switched on inside its Enter has already reported the newer state.
    _switched = _states.StateSwitched.Connect([this](std::type_index entered) {
        if (entered == _states.CurrentType()) StateChanged.Invoke();
    });
}

TruckBotBrain::~TruckBotBrain() {
    // However the bot goes (death, scene end), its claim goes with it.
    if (_buffer.ClaimedUnits) _buffer.ClaimedUnits->Release(_buffer.TargetUnit);
}

void TruckBotBrain::Start() {
    if (_isActive) return;
    _isActive = true;
    _states.Current()->Enter();
}

void TruckBotBrain::Stop() {
    if (!_isActive) return;
    _isActive = false;
    _states.CancelPendingSwitch();  // an exit under way does not enter its next state any more
    _states.Current()->ForceStop();
}

void TruckBotBrain::SwitchState(std::type_index type) {
    if (_isActive) _states.SwitchState(type);
}

void TruckBotBrain::SetManualControl(bool manual) {
    if (manual)
        SwitchState<BotBrainManualControlState>();
    else
        SwitchState<BotBrainFindTrashState>();
}

void TruckBotBrain::SetDestination(engine::Transform* target, float callbackDistance, std::function<void()> callback) {
    _states.Current()->SetDestination(target, callbackDistance, std::move(callback));
}

void TruckBotBrain::StopMovement() {
    // A second call would save the frozen speed of 0 as the one to return to.
    if (_movementStopped) return;
    _movementStopped = true;
    _defaultSpeed = _buffer.NavMeshAgent->Speed();
    _buffer.NavMeshAgent->SetSpeed(0);
}

void TruckBotBrain::ResumeMovement() {
    if (!_movementStopped) return;
    _movementStopped = false;
    // The speed the health allows now: a hit while frozen changed it, and a bot made during the
    // boost never had a speed of its own saved.
    float speed = _buffer.Health ? _buffer.Health->SpeedForHealth() : _defaultSpeed;
    // A health speed of zero or less gives way to the speed saved when the bot was frozen.
    _buffer.NavMeshAgent->SetSpeed(speed > 0 ? speed : _defaultSpeed);
}

void TruckBotBrain::Update() {
    if (_isActive) _states.Current()->Update();
}

void TruckBotBrain::OnCollision(const engine::Collision& collision) {
    if (_isActive) _states.Current()->OnCollision(collision);
}

}  // namespace game
