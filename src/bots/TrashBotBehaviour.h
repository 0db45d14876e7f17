#pragma once
// TrashBotBehaviour: a trash bot's mind: stands at its spot, runs after the truck whose collector
// started on it and hits it within reach while the player stays near or the collection goes on,
// walks back, and falls over when collected.
#include "bots/TrashBotConfig.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/StateMachine.h"
#include "engine/time/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace game {

class ColliderEventsHandler;
class Trash;
class TrashBotBehaviour;
class Zorbel;

class TrashBotBehaviourState {
public:
    struct CommonFields;
    explicit TrashBotBehaviourState(CommonFields& fields) : Fields(fields) {}
    virtual ~TrashBotBehaviourState() = default;
    virtual void Enter() {}
    virtual void Exit(std::function<void()> onComplete) {
        if (onComplete) onComplete();
    }

protected:
    CommonFields& Fields;
};

class TrashBotBehaviour final : public engine::Component {
public:
    static constexpr const char* IdleParameter = "Idle";
    static constexpr const char* RunParameter = "Run";
    static constexpr const char* DeathParameter = "Death";
    static constexpr const char* AttackParameter = "Attack";

    TrashBotBehaviour();
    ~TrashBotBehaviour() override;

    // ---- authored (by the enemy builder) ----
    void Setup(Trash& trash, engine::Animator* animator, const TrashBotConfig& config, std::string attackClip,
               ColliderEventsHandler* radius);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    template <typename T>
    void SwitchState() {
        SwitchState(std::type_index(typeid(T)));
    }
    void SwitchState(std::type_index type);
    std::type_index CurrentState() const;
    template <typename T>
    bool IsIn() const {
        return CurrentState() == std::type_index(typeid(T));
    }

    Zorbel* TargetTruck() const;
    bool NeedToFollow() const;
    bool IsPlayerInRadius() const;
    bool IsCollecting() const;
    bool HasDefaultPosition() const;
    engine::Vec3 DefaultPosition() const;
    int Hits() const;

private:
    void Listen();
    void StopListening();

    std::unique_ptr<TrashBotBehaviourState::CommonFields> _commonFields;
    engine::StateMachine<TrashBotBehaviourState> _states;
    std::vector<engine::ScopedConnection> _connections;
};

}  // namespace game
