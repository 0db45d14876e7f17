#pragma once
// TruckBotBrain: what a truck bot decides: find a unit with trash, drive to an item, collect it,
// repeat until full, empty the hold at the exchanger; die in an explosion; or follow the tutorial.
// One object per state, created once; rams are handled the same in every state.
#include "bots/BotBrainState.h"
#include "bots/StatesDataBuffer.h"
#include "engine/base/Event.h"
#include "engine/physics/ColliderEvents.h"
#include "engine/scene/StateMachine.h"

#include <memory>
#include <typeindex>
#include <vector>

namespace game {

class TruckBotBrain {
public:
    struct Parts {
        engine::NavMeshAgent* NavMeshAgent = nullptr;
        BotFakeTrashStorage* Storage = nullptr;
        game::LocationController* LocationController = nullptr;
        engine::Component* RoutineRunner = nullptr;
        TrashCollector* Collector = nullptr;
        game::MovementCoreAgent* MovementCoreAgent = nullptr;
        engine::Vec3 DefaultPosition{0, 0, 0};
        float RespawnDelay = 0;
        game::PlayerInstanceController* PlayerInstanceController = nullptr;
        BotHealth* Health = nullptr;
        engine::ObjectBuilder ExplosionEffect;
        engine::Transform* BotModel = nullptr;
        BotClaimedUnits* ClaimedUnits = nullptr;
    };

    explicit TruckBotBrain(const Parts& parts);
    ~TruckBotBrain();
    TruckBotBrain(const TruckBotBrain&) = delete;
    TruckBotBrain& operator=(const TruckBotBrain&) = delete;

    engine::Event<> StateChanged;
    engine::Event<> BotDie;
    engine::Event<> Rammed;  // the player's truck hit the bot (before the damage is applied)

    void Start();
    void Stop();
    template <typename T>
    void SwitchState() {
        SwitchState(std::type_index(typeid(T)));
    }
    void SwitchState(std::type_index type);
    void SetManualControl(bool manual);
    void SetDestination(engine::Transform* target, float callbackDistance, std::function<void()> callback);

    // The frozen-bots boost: stand still / drive again at the speed the health allows.
    void StopMovement();
    void ResumeMovement();
    bool IsMovementStopped() const { return _movementStopped; }

    // By the bot every frame and on every collision of its body.
    void Update();
    void OnCollision(const engine::Collision& collision);

    BotBrainState& CurrentState() const { return *_states.Current(); }
    std::type_index State() const { return _states.CurrentType(); }
    template <typename T>
    bool IsIn() const {
        return State() == std::type_index(typeid(T));
    }
    template <typename T>
    T& GetState() const {
        for (auto& s : _states.States())
            if (auto* t = dynamic_cast<T*>(s.get())) return *t;
        throw std::logic_error("TruckBotBrain has no such state");
    }
    bool IsActive() const { return _isActive; }
    const StatesDataBuffer& Buffer() const { return _buffer; }

private:
    StatesDataBuffer _buffer;
    engine::StateMachine<BotBrainState> _states;
    engine::ScopedConnection _switched;
    bool _isActive = false;
    bool _movementStopped = false;
    float _defaultSpeed = 0;
};

}  // namespace game
